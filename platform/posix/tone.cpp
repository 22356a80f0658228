#include "platform/tone.h"

#include <linux/kd.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {
constexpr unsigned long kTimerClockHz = 1193180;

void Sleep(unsigned durationMs) {
  timespec remaining{static_cast<time_t>(durationMs / 1000),
                     static_cast<long>(durationMs % 1000) * 1000000L};
  while (nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
  }
}
}  // namespace

void PlayTone(unsigned frequencyHz, unsigned durationMs) {
  if (frequencyHz == 0) return;
  // The speaker belongs to the virtual console; any other standard error refuses the call.
  if (ioctl(STDERR_FILENO, KIOCSOUND, kTimerClockHz / frequencyHz) != 0) return;
  Sleep(durationMs);
  ioctl(STDERR_FILENO, KIOCSOUND, 0);
}

}  // namespace platform
