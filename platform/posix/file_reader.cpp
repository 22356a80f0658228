#include "platform/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

// O_NONBLOCK only for the open itself: a FIFO without a writer then opens at once and
// reads as empty instead of holding the run.
int OpenReadOnly(const char* path) {
  int descriptor;
  do {
    descriptor = open(path, O_RDONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) return -1;
  const int flags = fcntl(descriptor, F_GETFL);
  if (flags >= 0) fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
  return descriptor;
}

}  // namespace

bool OpenReader(FileReader& reader, const char* path) {
  reader.position = 0;
  reader.filled = 0;
  reader.descriptor = OpenReadOnly(path);
  reader.open = reader.descriptor >= 0;
  return reader.open;
}

bool OpenStandardInputReader(FileReader& reader) {
  reader.position = 0;
  reader.filled = 0;
  reader.open = fcntl(STDIN_FILENO, F_GETFD) >= 0;
  reader.descriptor = reader.open ? STDIN_FILENO : -1;
  return reader.open;
}

void CloseReader(FileReader& reader) {
  if (!reader.open) return;
  close(reader.descriptor);
  reader.open = false;
  reader.descriptor = -1;
}

NextByte PeekNext(FileReader& reader) {
  if (reader.position == reader.filled) {
    if (!reader.open) return NextByte::End;
    ssize_t count;
    do {
      count = read(reader.descriptor, reader.buffer, sizeof reader.buffer);
    } while (count < 0 && errno == EINTR);
    if (count < 0) return NextByte::Failure;
    reader.position = 0;
    reader.filled = static_cast<std::uint32_t>(count);
    if (count == 0) return NextByte::End;
  }
  return NextByte::Available;
}

bool QueryFileLength(const char* path, std::int64_t& length) {
  const int descriptor = OpenReadOnly(path);
  if (descriptor < 0) return false;
  struct stat status {};
  length = fstat(descriptor, &status) == 0 ? static_cast<std::int64_t>(status.st_size) : 0;
  close(descriptor);
  return true;
}

}  // namespace platform
