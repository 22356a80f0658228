/*
 * Runs the installed hook first, if there is one; the real exit follows only when the hook
 * returns.
 */
#include "platform/process_exit.h"

#include "platform/immediate_exit.h"

namespace platform {
namespace {
EndProcessHook endProcessHook = nullptr;
}

void SetEndProcessHook(EndProcessHook hook) { endProcessHook = hook; }

void EndProcess(std::uint8_t code) {
  if (endProcessHook != nullptr) endProcessHook(code);
  ExitImmediately(code);
}

}  // namespace platform
