#include "platform/write_all.h"

#include <io.h>
#include <windows.h>

#include "platform/windows/write_handle.h"

namespace platform {

bool WriteAllToHandle(void* handle, const void* bytes, std::size_t count) {
  const char* next = static_cast<const char*>(bytes);
  while (count > 0) {
    const DWORD part = count < 0x40000000 ? static_cast<DWORD>(count) : 0x40000000;
    DWORD written = 0;
    if (WriteFile(handle, next, part, &written, nullptr) == 0 || written == 0) return false;
    next += written;
    count -= written;
  }
  return true;
}

// Standard output and error are the process's current handles, whatever the C runtime's
// descriptors were opened on; any other descriptor is the C runtime's.
bool WriteAll(int descriptor, const void* bytes, std::size_t count) {
  HANDLE handle;
  if (descriptor == 1)
    handle = GetStdHandle(STD_OUTPUT_HANDLE);
  else if (descriptor == 2)
    handle = GetStdHandle(STD_ERROR_HANDLE);
  else
    handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return false;
  return WriteAllToHandle(handle, bytes, count);
}

// A write to a pipe nobody reads fails on Windows anyway; no signal ends the process.
void IgnoreBrokenPipes() {}

}  // namespace platform
