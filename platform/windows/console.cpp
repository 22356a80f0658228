#include "platform/console.h"

#include <windows.h>
// windows.h names its own console writer WriteConsole; this module defines ours.
#undef WriteConsole

#include "platform/console_name_breaks.h"
#include "platform/glyph_policy.h"
#include "platform/windows/write_handle.h"

namespace platform {
namespace {

// Standard error is looked at on every call, not once, since a harness running many
// checks in one process points it elsewhere for each of them.
struct Target {
  HANDLE handle;
  bool console;
};

Target StandardError() {
  const HANDLE handle = GetStdHandle(STD_ERROR_HANDLE);
  DWORD mode = 0;
  // A pipe, a file or NUL refuses the console mode query.
  return {handle, handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0};
}

// The console's attributes before the first colour: colour 7 returns to them.
bool originalKnown = false;
WORD originalAttributes = 7;

bool ColoursWanted() {
  wchar_t value[2];
  return GetEnvironmentVariableW(L"NO_COLOR", value, 2) == 0;  // unset or empty
}

// A console may take fewer units than it was given: the rest goes again until all is out
// or a write fails.
bool WriteUnits(HANDLE handle, const wchar_t* units, DWORD count) {
  while (count > 0) {
    DWORD written = 0;
    if (WriteConsoleW(handle, units, count, &written, nullptr) == 0 || written == 0) return false;
    units += written;
    count -= written < count ? written : count;
  }
  return true;
}

}  // namespace

void ResetConsole() {
  ForgetNameBreaks();
  originalKnown = false;
  originalAttributes = 7;
}

void SetConsoleColour(int pcColour) {
  const Target target = StandardError();
  if (!target.console || pcColour < 0 || pcColour > 15 || !ColoursWanted()) return;
  if (!originalKnown) {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (GetConsoleScreenBufferInfo(target.handle, &info) == 0) return;
    originalAttributes = info.wAttributes;
    originalKnown = true;
  }
  // PC colour numbers are the console's foreground bits: blue 1, green 2, red 4, bright 8.
  const WORD attributes = pcColour == 7 ? originalAttributes
                                        : static_cast<WORD>((originalAttributes & ~WORD{0x0F}) | pcColour);
  SetConsoleTextAttribute(target.handle, attributes);
}

void WriteConsole(std::string_view cp866) {
  const Target target = StandardError();
  if (!target.console) {
    WriteAllToHandle(target.handle, cp866.data(), cp866.size());
    return;
  }
  // The glyphs go out as UTF-16, whatever the console's code page; a BEL or BS from a file
  // shows as its glyph and never beeps or steps back, and only CR LF breaks the line.
  wchar_t units[256];
  DWORD count = 0;
  bool failed = false;
  // Room for a step's two units at most; after a failed write nothing more goes out.
  const auto room = [&] {
    if (count + 2 <= 256) return;
    if (!failed) failed = !WriteUnits(target.handle, units, count);
    count = 0;
  };
  // A pair inside a shown name is the name's: its two glyphs.
  WalkConsoleText(
      cp866, [&](std::size_t at) { return !NameBreakAt(cp866, at); },
      [&] {
        room();
        units[count++] = L'\r';
        units[count++] = L'\n';
      },
      [&](unsigned char byte) {
        room();
        units[count++] = static_cast<wchar_t>(Glyph(byte, GlyphProfile::Terminal));
      });
  if (!failed) WriteUnits(target.handle, units, count);
}

}  // namespace platform
