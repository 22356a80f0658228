/*
 * Creates a capture file in the temporary folder and reads it back through the handle, which the
 * caller must close.
 */
#include "harness/capture_file_windows.h"

#include <stdexcept>

namespace testing_support {

HANDLE CreateCaptureFile(const wchar_t* prefix, bool inheritable) {
  wchar_t folder[MAX_PATH + 1];
  wchar_t name[MAX_PATH + 1];
  if (GetTempPathW(MAX_PATH + 1, folder) == 0 || GetTempFileNameW(folder, prefix, 0, name) == 0)
    throw std::runtime_error("no temporary file name");
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  // With a unique number of 0, GetTempFileNameW has already created the file, so CREATE_ALWAYS
  // reopens it where CREATE_NEW would fail.
  const HANDLE file = CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  inheritable ? &inherit : nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot create a capture file");
  return file;
}

std::string ReadBack(HANDLE file) {
  std::string bytes;
  // Duplicated and inherited handles share one file position, which the writes leave at the end,
  // so reading needs a rewind.
  SetFilePointer(file, 0, nullptr, FILE_BEGIN);
  char buffer[4096];
  DWORD count = 0;
  while (ReadFile(file, buffer, sizeof buffer, &count, nullptr) != 0 && count > 0) bytes.append(buffer, count);
  return bytes;
}

}  // namespace testing_support
