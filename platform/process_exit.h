#pragma once
// Ending the process with an 8-bit exit code. Nothing of the program runs after it:
// no exit handlers, no stream flushing (the program keeps no buffered output).
#include <cstdint>

namespace platform {

[[noreturn]] void EndProcess(std::uint8_t code);

// A replacement for the end of the process, for harnesses that run many checks in one
// process (fuzzing). The hook must not return (it unwinds or jumps away); if it does,
// the process ends as usual. Null restores the real exit.
using EndProcessHook = void (*)(std::uint8_t code);
void SetEndProcessHook(EndProcessHook hook);

}  // namespace platform
