#pragma once
// The operating system's end of the process, one implementation per system: the process
// ends here with the code, and nothing of the program runs after it.
#include <cstdint>

namespace platform {

[[noreturn]] void ExitImmediately(std::uint8_t code);

}  // namespace platform
