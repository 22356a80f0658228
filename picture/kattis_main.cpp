// An output visualizer for judging systems of the Kattis problem format:
//   picture-kattis <input> <answer> <feedback_dir> [args] < output
// Writes <feedback_dir>judgeimage.svg and nothing else; a failure here is no judge error.
// The judge passes the validator's flags here too, and they are read as the validator reads
// them: the picture judges by the rule the validator applies (a `rule=` flag, else
// CUTS_RULE) and in its language (a `lang=` flag, else CHECKLIB_LANG), and the tool's own
// messages speak that language too. The output comes on standard input, read through the
// platform's own; the feedback folder follows the validator's path rule.
#include <checklib/checklib.h>

#include <string>

#include "picture/messages.h"
#include "picture/picture_file.h"
#include "platform/command_line.h"
#include "platform/write_all.h"
#include "protocols/feedback_folder.h"
#include "protocols/protocol_table.h"

namespace {

using picture::messages::tools::kNoFolder;
using picture::messages::tools::kKattisUsage;

// The validator's own command line: its files, its feedback folder and its flags.
constexpr protocols::ArgumentLayout kLayout = protocols::kKattis.arguments;

}  // namespace

int main(int argc, char** argv) {
  // A judge that stopped reading standard error must not turn the picture into a signal.
  platform::IgnoreBrokenPipes();
  // As the validator takes it: on Windows each name is then the exact UTF-16 argument, and
  // the flags stand where the Kattis row places them.
  platform::RecordCommandLine(argc, argv);
  checklib::MarkFirstFlag(kLayout.firstFlag);
  const checklib::Language language = picture::ToolLanguage();
  const std::string program = picture::ShownName(platform::Argument(0), "picture-kattis");
  if (platform::ArgumentCount() < kLayout.fewest) {
    picture::ShowLine(picture::Fill(language, kKattisUsage, {program}));
    return 2;
  }
  const char* folder = platform::Argument(kLayout.feedbackFolder);
  if (!protocols::NamesFolder(folder)) {
    picture::ShowFailure(program, picture::Fill(language, kNoFolder));
    return 2;
  }
  const picture::CheckArguments files{kLayout.input, kLayout.output, kLayout.answer, kLayout.firstFlag};
  picture::DrawCheckAndEnd(argc, argv, files, {folder, "judgeimage.svg"}, picture::PictureFormat::Svg, language, program);
}
