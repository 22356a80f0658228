#include "platform/file_identity.h"

#include <windows.h>

#include <cstring>

#include "platform/windows/wide_names.h"

namespace platform {
namespace {

// The 64-bit file index, and where the system gives it the 128-bit file id: ReFS numbers its
// files by 128 bits, and there two files may share the low 64.
struct Identity {
  DWORD volume;
  DWORD indexHigh;
  DWORD indexLow;
  bool wide;
  FILE_ID_INFO id;
};

// No access is asked for, only the file's attributes: a file open elsewhere, or one the
// checker may not read, still tells who it is. Folders open only with backup semantics.
bool IdentityOf(const char* name, Identity& identity) {
  const wchar_t* wide = WideName(name);
  if (wide == nullptr) return false;
  const HANDLE file = CreateFileW(wide, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION information{};
  const bool known = GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &information) != 0 &&
                     (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
  FILE_ID_INFO id{};
  const bool hasId = known && GetFileInformationByHandleEx(file, FileIdInfo, &id, sizeof id) != 0;
  CloseHandle(file);
  identity = {information.dwVolumeSerialNumber, information.nFileIndexHigh, information.nFileIndexLow, hasId, id};
  return known;
}

}  // namespace

bool SameRegularFile(const char* first, const char* second) {
  Identity one{}, other{};
  if (!IdentityOf(first, one) || !IdentityOf(second, other)) return false;
  if (one.wide && other.wide)
    return one.id.VolumeSerialNumber == other.id.VolumeSerialNumber &&
           std::memcmp(one.id.FileId.Identifier, other.id.FileId.Identifier, sizeof one.id.FileId.Identifier) == 0;
  return one.volume == other.volume && one.indexHigh == other.indexHigh && one.indexLow == other.indexLow;
}

int FirstSameRegularFile(const char* file, const char* const* names, int count) {
  for (int position = 0; position < count; ++position)
    if (SameRegularFile(file, names[position])) return position;
  return -1;
}

bool IsFolder(const char* name) {
  const wchar_t* wide = WideName(name);
  if (wide == nullptr) return false;
  const DWORD attributes = GetFileAttributesW(wide);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace platform
