#include "platform/native_file_writing.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string_view>

#include "platform/folder_separators.h"
#include "platform/write_all.h"

namespace platform {
namespace {

constexpr std::size_t kLongestPath = 4096;
char joinedPath[kLongestPath + 1];

// The path of the file in the folder, or null when it does not fit.
const char* JoinPath(const char* folder, const char* fileName) {
  std::size_t used = 0;
  const auto append = [&](std::string_view part) {
    for (const char c : part) {
      if (used == kLongestPath) return false;
      joinedPath[used++] = c;
    }
    return true;
  };
  if (!append(folder) || !append(SeparatorAfterFolder(folder)) || !append(fileName)) return nullptr;
  joinedPath[used] = '\0';
  return joinedPath;
}

}  // namespace

bool OpenForWriting(const char* path, NativeFile& file) {
  do {
    file = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0666);
  } while (file < 0 && errno == EINTR);
  return file >= 0;
}

bool OpenForWritingInFolder(const char* folder, const char* fileName, NativeFile& file) {
  // An empty name would join to a file at the root of the file system.
  const char* path = *folder == '\0' ? nullptr : JoinPath(folder, fileName);
  if (path == nullptr) {
    file = -1;
    return false;
  }
  return OpenForWriting(path, file);
}

bool WriteAllToFile(NativeFile file, const void* bytes, std::size_t count) { return WriteAll(file, bytes, count); }

bool CloseFile(NativeFile file) { return close(file) == 0; }

}  // namespace platform
