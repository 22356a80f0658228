#include "platform/immediate_exit.h"

#include <unistd.h>

namespace platform {

// _exit, not exit: no exit handlers and no stream flushing.
void ExitImmediately(std::uint8_t code) { _exit(code); }

}  // namespace platform
