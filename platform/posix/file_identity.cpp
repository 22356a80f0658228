#include "platform/file_identity.h"

#include <sys/stat.h>

namespace platform {

// stat follows symbolic links: a link to a file is that file.
bool SameRegularFile(const char* first, const char* second) {
  struct stat one {}, other {};
  if (stat(first, &one) != 0 || stat(second, &other) != 0 || !S_ISREG(one.st_mode)) return false;
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

}  // namespace platform
