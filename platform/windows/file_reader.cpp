#include "platform/file_reader.h"

#include <windows.h>

#include "platform/windows/wide_names.h"

namespace platform {
namespace {

// Shared for reading, writing and deletion, so a file another program still holds opens
// all the same. Backup semantics let a folder open too: naming one then fails at the first
// read, as it does elsewhere. The handle is not inherited by child processes.
HANDLE OpenReadOnly(const char* path) {
  const wchar_t* name = WideName(path);
  if (name == nullptr) return INVALID_HANDLE_VALUE;
  return CreateFileW(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
}

}  // namespace

bool OpenReader(FileReader& reader, const char* path) {
  reader.position = 0;
  reader.filled = 0;
  reader.descriptor = OpenReadOnly(path);
  reader.open = reader.descriptor != INVALID_HANDLE_VALUE;
  return reader.open;
}

bool OpenStandardInputReader(FileReader& reader) {
  reader.position = 0;
  reader.filled = 0;
  reader.descriptor = GetStdHandle(STD_INPUT_HANDLE);
  reader.open = reader.descriptor != nullptr && reader.descriptor != INVALID_HANDLE_VALUE;
  if (!reader.open) reader.descriptor = INVALID_HANDLE_VALUE;
  return reader.open;
}

void CloseReader(FileReader& reader) {
  if (!reader.open) return;
  CloseHandle(reader.descriptor);
  reader.open = false;
  reader.descriptor = INVALID_HANDLE_VALUE;
}

NextByte PeekNext(FileReader& reader) {
  if (reader.position == reader.filled) {
    if (!reader.open) return NextByte::End;
    DWORD count = 0;
    if (ReadFile(reader.descriptor, reader.buffer, sizeof reader.buffer, &count, nullptr) == 0) {
      // A pipe whose writer has gone has simply ended.
      const DWORD error = GetLastError();
      if (error != ERROR_BROKEN_PIPE && error != ERROR_HANDLE_EOF) return NextByte::Failure;
      count = 0;
    }
    reader.position = 0;
    reader.filled = count;
    if (count == 0) return NextByte::End;
  }
  return NextByte::Available;
}

bool QueryFileLength(const char* path, std::int64_t& length) {
  const HANDLE file = OpenReadOnly(path);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size{};
  length = GetFileSizeEx(file, &size) != 0 ? static_cast<std::int64_t>(size.QuadPart) : 0;
  CloseHandle(file);
  return true;
}

}  // namespace platform
