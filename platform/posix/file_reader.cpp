#include "platform/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

namespace platform {
namespace {

// A pipe's buffer is enlarged so that a writer of a long output fills whole read blocks
// and wakes the reader once a block instead of once every 64 KiB. The system may allow less
// (a user's pipe limit, fs.pipe-max-size below 1 MiB): each size is a try, and a pipe left
// at its size only reads slower.
void EnlargePipe([[maybe_unused]] int descriptor) {
#if defined(F_SETPIPE_SZ)
  for (const int size : {1024 * 1024, static_cast<int>(kReadBlockSize)})
    if (fcntl(descriptor, F_SETPIPE_SZ, size) >= 0) return;
#endif
}

// O_NONBLOCK only for the open itself: a FIFO without a writer then opens at once and
// reads as empty instead of holding the run. The flag is then taken off without asking for
// the flags first: F_SETFL sets only the status flags, and O_NONBLOCK is the one set here.
// The one fstat tells whether a pipe was opened.
int OpenReadOnly(const char* path) {
  int descriptor;
  do {
    descriptor = open(path, O_RDONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) return -1;
  struct stat status {};
  const bool known = fstat(descriptor, &status) == 0;
  fcntl(descriptor, F_SETFL, 0);
  if (known && S_ISFIFO(status.st_mode)) EnlargePipe(descriptor);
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
  struct stat status {};
  reader.open = fstat(STDIN_FILENO, &status) == 0 || errno != EBADF;
  reader.descriptor = reader.open ? STDIN_FILENO : -1;
  if (reader.open && S_ISFIFO(status.st_mode)) EnlargePipe(STDIN_FILENO);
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
