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
#include <string_view>
#include <vector>

#include "picture/messages.h"
#include "picture/picture_file.h"
#include "platform/write_all.h"
#include "protocols/feedback_folder.h"

namespace {

using picture::messages::tools::kNoFolder;
using picture::messages::tools::kKattisUsage;

}  // namespace

int main(int argc, char** argv) {
  // A judge that stopped reading standard error must not turn the picture into a signal.
  platform::IgnoreBrokenPipes();
  const std::vector<std::string> flags(argc > 4 ? argv + 4 : argv, argc > 4 ? argv + argc : argv);
  const checklib::Language language = picture::ToolLanguage(flags);
  const char* program = argc > 0 ? argv[0] : "picture-kattis";
  if (argc < 4) {
    picture::ShowLine(picture::Fill(language, kKattisUsage, {program}));
    return 2;
  }
  const std::string_view folder = argv[3];
  if (!protocols::NamesFolder(folder)) {
    picture::ShowFailure(program, picture::Fill(language, kNoFolder));
    return 2;
  }
  const std::string picturePath =
      std::string(folder).append(protocols::SeparatorAfterFolder(folder)).append("judgeimage.svg");
  const std::string failure =
      picture::DrawCheck(argv[1], nullptr, argv[2], picturePath, picture::PictureFormat::Svg, language, flags);
  if (!failure.empty()) {
    picture::ShowFailure(program, failure);
    return 1;
  }
  return 0;
}
