#pragma once
// A short tone, best effort: on a Linux virtual console the speaker sounds for the given
// time; on Windows the system beeps (Beep), lasting as long as the tone where a sound
// device plays it. Where no tone can be produced nothing happens and nothing waits.

namespace platform {

void PlayTone(unsigned frequencyHz, unsigned durationMs);

}  // namespace platform
