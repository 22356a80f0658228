// An output visualizer for judging systems of the Kattis problem format:
//   picture-kattis <input> <answer> <feedback_dir> [args] < output
// Writes <feedback_dir>judgeimage.svg and nothing else; a failure here is no judge error.
// The judge passes the validator's flags here too, and they are read as the validator reads
// them: the picture judges by the rule the validator applies (a `rule=` flag, else
// CUTS_RULE) and in its language (a `lang=` flag, else CHECKLIB_LANG). The feedback folder
// follows the validator's path rule.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "picture/picture_file.h"
#include "platform/write_all.h"
#include "protocols/feedback_folder.h"

int main(int argc, char** argv) {
  // A judge that stopped reading standard error must not turn the picture into a signal.
  platform::IgnoreBrokenPipes();
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s <input> <answer> <feedback_dir> [flags] < output\n", argv[0]);
    return 2;
  }
  const std::string_view folder = argv[3];
  if (!protocols::NamesFolder(folder)) {
    std::fprintf(stderr, "%s: the feedback folder is named by an empty argument\n", argv[0]);
    return 2;
  }
  const std::string picturePath =
      std::string(folder).append(protocols::SeparatorAfterFolder(folder)).append("judgeimage.svg");
  const std::vector<std::string> flags(argv + 4, argv + argc);
  const std::string failure =
      picture::DrawCheck(argv[1], "/dev/stdin", argv[2], picturePath, picture::PictureFormat::Svg, flags);
  if (!failure.empty()) {
    std::fprintf(stderr, "%s: %s\n", argv[0], failure.c_str());
    return 1;
  }
  return 0;
}
