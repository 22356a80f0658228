/*
 * Repeats write until every byte is taken, since one call may accept fewer.
 */
#include "platform/write_all.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace platform {

bool WriteAll(int descriptor, const void* bytes, std::size_t count) {
  const char* next = static_cast<const char*>(bytes);
  while (count > 0) {
    const ssize_t written = write(descriptor, next, count);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (written == 0) return false;
    next += written;
    count -= static_cast<std::size_t>(written);
  }
  return true;
}

// With the signal ignored, writing to a pipe nobody reads fails with EPIPE instead of ending the
// process.
void IgnoreBrokenPipes() { std::signal(SIGPIPE, SIG_IGN); }

}  // namespace platform
