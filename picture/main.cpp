// A picture of one check: what the checker read and why the verdict is what it is.
//   picture <input file> <output file> <picture file>
// A picture file ending in .svg gets a drawing, one ending in .html a report with tables.
// Every message is in the language the check's own texts are in.
#include <checklib/checklib.h>

#include <string>

#include "picture/messages.h"
#include "picture/picture_file.h"
#include "platform/command_line.h"
#include "platform/write_all.h"

namespace {

using picture::messages::tools::kNoPictureEnding;
using picture::messages::tools::kUsage;

// The input and the output by their names, no answer, no flags.
constexpr picture::CheckArguments kFiles{1, 2, 0, 0};

}  // namespace

int main(int argc, char** argv) {
  // A closed pipe on standard error loses the message, never the exit code.
  platform::IgnoreBrokenPipes();
  // As the checker takes it: on Windows each name is then the exact UTF-16 argument.
  platform::RecordCommandLine(argc, argv);
  const checklib::Language language = picture::ToolLanguage();
  const std::string program = picture::ShownName(platform::Argument(0), "picture");
  if (platform::ArgumentCount() != 3) {
    picture::ShowLine(picture::Fill(language, kUsage, {program}));
    return 2;
  }
  const char* picturePath = platform::Argument(3);
  const picture::PictureFormat format = picture::FormatOfName(picturePath);
  if (format == picture::PictureFormat::Unknown) {
    picture::ShowFailure(program, picture::Fill(language, kNoPictureEnding, {picture::ShownName(picturePath)}));
    return 2;
  }
  // The answer file is never read: an empty one stands in.
  picture::DrawCheckAndEnd(argc, argv, kFiles, {nullptr, picturePath}, format, language, program);
}
