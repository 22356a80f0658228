// The Windows form of the temporary folder: under the user's temporary folder, UTF-8 paths.
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include "casekit/temp_dir.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;

// A child process that has just ended may hold the folder as its working folder for a
// moment longer (wine releases it a little after the exit); removing it then loses the
// folder. The folder can be opened for deletion only when no process holds it so.
void WaitUntilDeletable(const std::wstring& folder) {
  for (int attempt = 0; attempt < 500; ++attempt) {
    const HANDLE handle = CreateFileW(folder.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
      CloseHandle(handle);
      return;
    }
    if (GetLastError() != ERROR_SHARING_VIOLATION) return;
    Sleep(2);
  }
}

// Removes a folder with everything in it; read-only files are made writable first, since
// Windows deletes none until then.
void RemoveTree(const std::wstring& root) {
  WIN32_FIND_DATAW entry;
  const HANDLE search = FindFirstFileW((root + L"\\*").c_str(), &entry);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = entry.cFileName;
      if (name == L"." || name == L"..") continue;
      const std::wstring path = root + L"\\" + name;
      const bool folder = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
      if (folder && (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        RemoveTree(path);
      } else if (folder) {
        RemoveDirectoryW(path.c_str());  // a link to a folder elsewhere: only the link goes
      } else {
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path.c_str());
      }
    } while (FindNextFileW(search, &entry) != 0);
    FindClose(search);
  }
  RemoveDirectoryW(root.c_str());
}

fs::path FromUtf8(std::string_view utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

std::string ToUtf8(const fs::path& path) {
  const std::u8string text = path.generic_u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace

TempDir::TempDir() {
  std::random_device seed;
  std::mt19937_64 random(seed() ^ GetCurrentProcessId());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path candidate = fs::temp_directory_path() / ("checker-test-" + std::to_string(random()));
    if (fs::create_directory(candidate)) {
      path_ = ToUtf8(candidate);
      return;
    }
  }
  throw std::runtime_error("no fresh temporary folder");
}

TempDir::~TempDir() {
  // The extended form reaches names beyond the classic 260-character limit, which the C++
  // library's own removal does not.
  const std::wstring root = L"\\\\?\\" + fs::absolute(FromUtf8(path_)).make_preferred().wstring();
  WaitUntilDeletable(root);
  RemoveTree(root);
}

std::string TempDir::Write(std::string_view name, std::string_view bytes) const {
  const std::string target = File(name);
  std::ofstream(FromUtf8(target), std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return target;
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(FromUtf8(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool FileExists(const std::string& path) {
  std::error_code ignored;
  return fs::exists(FromUtf8(path), ignored);
}

}  // namespace testing_support
