#include "platform/native_file_writing.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/write_all.h"

namespace platform {

bool OpenForWriting(const char* path, NativeFile& file) {
  do {
    file = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0666);
  } while (file < 0 && errno == EINTR);
  return file >= 0;
}

bool WriteAllToFile(NativeFile file, const void* bytes, std::size_t count) { return WriteAll(file, bytes, count); }

bool CloseFile(NativeFile file) { return close(file) == 0; }

}  // namespace platform
