// An output visualizer for judging systems of the Kattis problem format:
//   picture-kattis <input> <answer> <feedback_dir> [args] < output
// Writes <feedback_dir>judgeimage.svg and nothing else; a failure here is no judge error.
// The judge passes the validator's flags here too, so the picture judges by the rule the
// validator applies: a `rule=` flag, else CUTS_RULE.
#include <cstdio>
#include <string>
#include <vector>

#include "picture/picture_file.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s <input> <answer> <feedback_dir> < output\n", argv[0]);
    return 2;
  }
  std::string folder = argv[3];
  if (!folder.empty() && folder.back() != '/') folder += '/';
  const std::vector<std::string> flags(argv + 4, argv + argc);
  const std::string failure =
      picture::DrawCheck(argv[1], "/dev/stdin", argv[2], folder + "judgeimage.svg", picture::PictureFormat::Svg, flags);
  if (!failure.empty()) {
    std::fprintf(stderr, "%s: %s\n", argv[0], failure.c_str());
    return 1;
  }
  return 0;
}
