/*
 * Tells whether paths lead to one regular file, or to a folder, by comparing what stat reports, so
 * different spellings and hard links of a file match.
 */
#include "platform/file_identity.h"

#include <sys/stat.h>

namespace platform {
namespace {

// stat follows symbolic links: a link to a file is that file.
bool IdentityOf(const char* name, struct stat& status) { return stat(name, &status) == 0; }

bool Same(const struct stat& one, const struct stat& other) {
  // Inode numbers repeat across devices, so both must agree; the second type then needs no test.
  return S_ISREG(one.st_mode) && one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

}  // namespace

bool SameRegularFile(const char* first, const char* second) {
  struct stat one {}, other {};
  return IdentityOf(first, one) && IdentityOf(second, other) && Same(one, other);
}

int FirstSameRegularFile(const char* file, const char* const* names, int count) {
  struct stat one {};
  if (!IdentityOf(file, one) || !S_ISREG(one.st_mode)) return -1;
  for (int position = 0; position < count; ++position) {
    struct stat other {};
    // A name that stat refuses, such as a file not yet created, is passed over and the search goes
    // on.
    if (IdentityOf(names[position], other) && Same(one, other)) return position;
  }
  return -1;
}

bool IsFolder(const char* name) {
  struct stat status {};
  return IdentityOf(name, status) && S_ISDIR(status.st_mode);
}

}  // namespace platform
