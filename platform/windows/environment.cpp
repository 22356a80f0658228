#include "platform/environment.h"

#include <windows.h>

namespace platform {

namespace {

// Room for any name the system holds: a variable, name and value, is at most 32767 units.
wchar_t wideName[32768];

}  // namespace

// The wide form, so that the value is the one the process was given whatever the ANSI code
// page; a value outside ASCII is no choice the run knows, and is passed on as '?'. The name
// is taken whole: one too long for any variable is unset, never cut into another's name.
EnvironmentRead ReadEnvironment(const char* name, char* buffer, std::size_t capacity,
                                std::size_t& length) {
  length = 0;
  if (capacity > 0) buffer[0] = '\0';
  std::size_t n = 0;
  for (; name[n] != '\0'; ++n) {
    if (n + 1 == sizeof wideName / sizeof wideName[0]) return EnvironmentRead::Unset;
    wideName[n] = static_cast<unsigned char>(name[n]);
  }
  wideName[n] = L'\0';
  wchar_t wide[256];
  SetLastError(ERROR_SUCCESS);
  const DWORD size = GetEnvironmentVariableW(wideName, wide, 256);
  if (size == 0) {
    return GetLastError() == ERROR_ENVVAR_NOT_FOUND ? EnvironmentRead::Unset
                                                     : EnvironmentRead::Value;
  }
  if (size >= 256 || size >= capacity) return EnvironmentRead::TooLong;
  for (DWORD i = 0; i < size; ++i) {
    buffer[i] = wide[i] < 0x80 ? static_cast<char>(wide[i]) : '?';
  }
  buffer[size] = '\0';
  length = size;
  return EnvironmentRead::Value;
}

}  // namespace platform
