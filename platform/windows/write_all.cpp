#include "platform/write_all.h"

#include <windows.h>

namespace platform {

// WriteFile moves the bytes as they are: no line ends are rewritten, as the C runtime's
// text mode would.
bool WriteAll(NativeFile file, const void* bytes, std::size_t count) {
  const char* next = static_cast<const char*>(bytes);
  while (count > 0) {
    const DWORD part = count < 0x40000000 ? static_cast<DWORD>(count) : 0x40000000;
    DWORD written = 0;
    if (WriteFile(file, next, part, &written, nullptr) == 0 || written == 0) return false;
    next += written;
    count -= written;
  }
  return true;
}

}  // namespace platform
