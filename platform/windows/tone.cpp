#include "platform/tone.h"

#include <windows.h>

namespace platform {

void PlayTone(unsigned frequencyHz, unsigned durationMs) {
  // Beep refuses frequencies below 37 Hz; without a sound device it returns at once.
  if (frequencyHz == 0) return;
  Beep(frequencyHz, durationMs);
}

}  // namespace platform
