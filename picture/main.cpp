// A picture of one check: what the checker read and why the verdict is what it is.
//   picture <input file> <output file> <picture file>
// A picture file ending in .svg gets a drawing, one ending in .html a report with tables.
// Every message is in the language the check's own texts are in.
#include <checklib/checklib.h>

#include <string>

#include "picture/messages.h"
#include "picture/picture_file.h"
#include "platform/write_all.h"

namespace {

using picture::messages::tools::kNoPictureEnding;
using picture::messages::tools::kUsage;

}  // namespace

int main(int argc, char** argv) {
  // A closed pipe on standard error loses the message, never the exit code.
  platform::IgnoreBrokenPipes();
  const checklib::Language language = picture::ToolLanguage();
  const char* program = argc > 0 ? argv[0] : "picture";
  if (argc != 4) {
    picture::ShowLine(picture::Fill(language, kUsage, {program}));
    return 2;
  }
  const std::string picturePath = argv[3];
  const picture::PictureFormat format = picture::FormatOfName(picturePath);
  if (format == picture::PictureFormat::Unknown) {
    picture::ShowFailure(program, picture::Fill(language, kNoPictureEnding, {argv[3]}));
    return 2;
  }
  // The answer file is never read: an empty one stands in.
  const std::string failure = picture::DrawCheck(argv[1], argv[2], nullptr, picturePath, format, language);
  if (!failure.empty()) {
    picture::ShowFailure(program, failure);
    return 1;
  }
  return 0;
}
