#include "platform/command_line.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/console_encoding.h"
#include "platform/console_name_breaks.h"
#include "platform/folder_separators.h"
#include "platform/glyph_policy.h"
#include "platform/windows/command_line_split.h"
#include "platform/windows/wide_names.h"

namespace platform {
namespace {

// A Windows command line holds at most 32767 UTF-16 units, and every argument takes at
// least two of them (a character and a separator), so static storage covers every one.
constexpr std::size_t kCommandLineUnits = 32768;
constexpr int kMostArguments = static_cast<int>(kCommandLineUnits / 2);

int recordedCount = 0;
const char* const* narrowArguments = nullptr;
const wchar_t* const* wideArguments = nullptr;
const wchar_t* splitArguments[kMostArguments];
wchar_t splitText[kCommandLineUnits + kMostArguments];
const char* renderedArguments[kMostArguments];
char renderedText[kCommandLineUnits + kMostArguments];
wchar_t convertedName[kCommandLineUnits];
wchar_t fullName[kCommandLineUnits];
wchar_t extendedName[kCommandLineUnits + 8];
wchar_t joinedName[kCommandLineUnits];

// Beyond this length (the limit for a folder's name) Windows takes a name whole only in
// its extended form, \\?\ in front of the full path.
constexpr std::size_t kPlainNameLimit = 248;

bool StartsWith(const wchar_t* text, const wchar_t* prefix) {
  while (*prefix != 0)
    if (*text++ != *prefix++) return false;
  return true;
}

const wchar_t* WholeName(const wchar_t* name) {
  std::size_t length = 0;
  while (name[length] != 0) ++length;
  if (length < kPlainNameLimit || StartsWith(name, L"\\\\?\\") || StartsWith(name, L"\\\\.\\")) return name;
  const DWORD full = GetFullPathNameW(name, kCommandLineUnits, fullName, nullptr);
  if (full == 0 || full >= kCommandLineUnits) return name;
  // A share's \\server\name becomes \\?\UNC\server\name.
  const bool share = StartsWith(fullName, L"\\\\");
  const wchar_t* prefix = share ? L"\\\\?\\UNC" : L"\\\\?\\";
  const wchar_t* rest = share ? fullName + 1 : fullName;
  std::size_t used = 0;
  while (*prefix != 0) extendedName[used++] = *prefix++;
  while (*rest != 0) extendedName[used++] = *rest++;
  extendedName[used] = 0;
  return extendedName;
}

// A typed character as the byte the checker shows for it (NameByte): ASCII as itself, any
// other character as the code page 866 byte whose glyph it is, kNameStandIn where there is
// none (a lone surrogate too).
unsigned char RenderUnit(char16_t unit) { return NameByte(unit >= 0xD800 && unit <= 0xDFFF ? 0xFFFD : unit); }

constexpr bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Renders every argument into renderedText; one that no longer fits renders as empty.
void RenderArguments() {
  std::size_t used = 0;
  const int count = recordedCount < kMostArguments ? recordedCount : kMostArguments;
  for (int i = 0; i < count; ++i) {
    const wchar_t* wide = wideArguments[i] != nullptr ? wideArguments[i] : L"";
    std::size_t length = 0;
    while (wide[length] != 0) ++length;
    if (used + length + 1 > sizeof renderedText) {
      renderedArguments[i] = "";
      continue;
    }
    renderedArguments[i] = renderedText + used;
    for (std::size_t k = 0; k < length; ++k) {
      // A character outside the basic plane is one mark, not two.
      if (IsHighSurrogate(wide[k]) && IsLowSurrogate(wide[k + 1])) ++k;
      renderedText[used++] = static_cast<char>(RenderUnit(static_cast<char16_t>(wide[k])));
    }
    renderedText[used++] = '\0';
  }
}

bool IsRuntimeVector(int argc, const char* const* argv) {
  if (argv == nullptr || __argv == nullptr || argc != __argc) return false;
  for (int i = 0; i < argc; ++i)
    if (argv[i] == nullptr || __argv[i] == nullptr || std::strcmp(argv[i], __argv[i]) != 0) return false;
  return true;
}

}  // namespace

void RecordCommandLine(int argc, const char* const* argv) {
  recordedCount = argc;
  narrowArguments = argv;
  wideArguments = nullptr;
  // The C runtime's own arguments (main gets a copy of them): the system still has the
  // exact line.
  if (IsRuntimeVector(argc, argv)) {
    const int count = SplitCommandLine(GetCommandLineW(), splitText, sizeof splitText / sizeof splitText[0],
                                       splitArguments, kMostArguments);
    if (count < 0) return;
    recordedCount = count;
    narrowArguments = nullptr;
    wideArguments = splitArguments;
    RenderArguments();
  }
}

int ArgumentCount() { return recordedCount > 0 ? recordedCount - 1 : 0; }

const char* Argument(int position) {
  if (position < 0 || position >= recordedCount) return "";
  if (wideArguments != nullptr) return position < kMostArguments ? renderedArguments[position] : "";
  return narrowArguments[position] != nullptr ? narrowArguments[position] : "";
}

const wchar_t* WideName(const char* path) {
  if (wideArguments != nullptr) {
    const int count = recordedCount < kMostArguments ? recordedCount : kMostArguments;
    for (int i = 0; i < count; ++i)
      if (path == renderedArguments[i]) return WholeName(wideArguments[i]);
  }
  const int units = MultiByteToWideChar(CP_UTF8, 0, path, -1, convertedName, static_cast<int>(kCommandLineUnits));
  return units > 0 ? WholeName(convertedName) : nullptr;
}

// An argument of the system's line already is its code page 866 form, and so is a part of
// one (a program's file name behind its folders); any other name is UTF-8 (a vector of the
// caller's, a name joined from one).
std::size_t ShowName(std::string_view name, char* out, std::size_t room) {
  bool rendered = false;
  if (wideArguments != nullptr) {
    const int count = recordedCount < kMostArguments ? recordedCount : kMostArguments;
    for (int i = 0; i < count && !rendered; ++i) {
      const char* argument = renderedArguments[i];
      rendered = name.data() >= argument && name.data() + name.size() <= argument + std::strlen(argument);
    }
  }
  std::size_t used = 0;
  if (rendered) {
    used = name.size() < room ? name.size() : room;
    std::memcpy(out, name.data(), used);
  } else {
    used = Utf8NameToCp866(name, out, room);
  }
  RememberNameBreaks(std::string_view(out, used));
  return used;
}

// The folder's own UTF-16 name first, so that a name the command line gave in any script
// stays exact; only the file name, ASCII, is added.
const wchar_t* WideNameInFolder(const char* folder, const char* fileName) {
  if (*folder == '\0') return nullptr;
  const wchar_t* wideFolder = WideName(folder);
  if (wideFolder == nullptr) return nullptr;
  std::size_t used = 0;
  while (wideFolder[used] != 0) {
    if (used + 1 == kCommandLineUnits) return nullptr;
    joinedName[used] = wideFolder[used];
    ++used;
  }
  const bool separated = EndsInFolderSeparator(std::wstring_view(joinedName, used));
  const std::size_t nameLength = std::strlen(fileName);
  if (used + (separated ? 0 : 1) + nameLength >= kCommandLineUnits) return nullptr;
  if (!separated) joinedName[used++] = static_cast<wchar_t>(kJoiningSeparator.front());
  for (std::size_t k = 0; k < nameLength; ++k) joinedName[used++] = static_cast<unsigned char>(fileName[k]);
  joinedName[used] = 0;
  return WholeName(joinedName);
}

}  // namespace platform
