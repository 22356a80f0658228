#include "platform/native_file_writing.h"

#include <windows.h>

#include "platform/windows/wide_names.h"
#include "platform/windows/write_handle.h"

namespace platform {

namespace {

bool OpenWideForWriting(const wchar_t* name, NativeFile& file) {
  file = name == nullptr ? INVALID_HANDLE_VALUE
                         : CreateFileW(name, GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  // An existing file is emptied in place rather than replaced by a new one, so a hidden
  // or linked result file is taken like any other.
  if (SetEndOfFile(file) != 0) return true;
  CloseHandle(file);
  return false;
}

}  // namespace

bool OpenForWriting(const char* path, NativeFile& file) { return OpenWideForWriting(WideName(path), file); }

bool OpenForWritingInFolder(const char* folder, const char* fileName, NativeFile& file) {
  return OpenWideForWriting(WideNameInFolder(folder, fileName), file);
}

bool WriteAllToFile(NativeFile file, const void* bytes, std::size_t count) {
  return WriteAllToHandle(file, bytes, count);
}

bool CloseFile(NativeFile file) { return CloseHandle(file) != 0; }

}  // namespace platform
