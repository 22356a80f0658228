/*
 * Ends the process with a code, first calling the one hook if set; setting null removes it.
 */
#include "platform/process_exit.h"

#include <windows.h>

namespace platform {
namespace {
EndProcessHook endProcessHook = nullptr;
}

void SetEndProcessHook(EndProcessHook hook) { endProcessHook = hook; }

void EndProcess(std::uint8_t code) {
  if (endProcessHook != nullptr) endProcessHook(code);
  ExitProcess(code);
}

}  // namespace platform
