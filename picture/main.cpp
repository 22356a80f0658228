// A picture of one check: what the checker read and why the verdict is what it is.
//   picture <input file> <output file> <picture file>
// A picture file ending in .svg gets a drawing, one ending in .html a report with tables.
#include <cstdio>
#include <string>

#include "picture/picture_file.h"
#include "platform/write_all.h"

int main(int argc, char** argv) {
  // A closed pipe on standard error loses the message, never the exit code.
  platform::IgnoreBrokenPipes();
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <input file> <output file> <picture file (.svg or .html)>\n", argv[0]);
    return 2;
  }
  const std::string picturePath = argv[3];
  const picture::PictureFormat format = picture::FormatOfName(picturePath);
  if (format == picture::PictureFormat::Unknown) {
    std::fprintf(stderr, "%s: the picture file must end in .svg or .html: %s\n", argv[0], argv[3]);
    return 2;
  }
  // The answer file is never read: an empty one stands in.
  const std::string failure = picture::DrawCheck(argv[1], argv[2], "/dev/null", picturePath, format);
  if (!failure.empty()) {
    std::fprintf(stderr, "%s: %s\n", argv[0], failure.c_str());
    return 1;
  }
  return 0;
}
