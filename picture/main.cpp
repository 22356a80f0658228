// A picture of one check: what the checker read and why the verdict is what it is.
//   picture <input file> <output file> <picture file>
// A picture file ending in .svg gets a drawing, one ending in .html a report with tables.
// Every message is in the language the check's own texts are in.
#include <checklib/checklib.h>

#include <string>

#include "picture/picture_file.h"
#include "platform/command_line.h"
#include "platform/write_all.h"

namespace {

constexpr auto kUsage = checklib::Say(u8"использование: {} <входной файл> <выходной файл> <файл рисунка (.svg или .html)>",
                                      "usage: {} <input file> <output file> <picture file (.svg or .html)>");
constexpr auto kNoPictureEnding = checklib::Say(u8"имя файла рисунка должно кончаться на .svg или .html: {}",
                                                "the picture file must end in .svg or .html: {}");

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
  const std::string failure =
      picture::DrawCheck(argc, argv, kFiles, {nullptr, picturePath}, format, language);
  if (!failure.empty()) {
    picture::ShowFailure(program, failure);
    return 1;
  }
  return 0;
}
