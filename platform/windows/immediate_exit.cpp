/*
 * Ends the process with the code, calling no hook first.
 */
#include "platform/immediate_exit.h"

#include <windows.h>

namespace platform {

void ExitImmediately(std::uint8_t code) { ExitProcess(code); }

}  // namespace platform
