#include "platform/console.h"

#include <iconv.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/console_code_sets.h"
#include "platform/console_encoding.h"
#include "platform/console_name_breaks.h"
#include "platform/posix/locale_code_set.h"
#include "platform/write_all.h"

namespace platform {
namespace {

// How the code page 866 bytes reach standard error. On a terminal no control byte of a
// file may act as one, so the byte-for-byte renderings are used only where nothing reads
// the bytes as the screen would (a judging system capturing them), and a locale that names
// no set (the C locale) gets UTF-8: a terminal that takes bytes above 0x7F as themselves
// would read 0x9B, 0x9D or 0x9C as a control (CSI, OSC, ST); nearly every terminal is UTF-8.
enum class Rendering {
  Unchanged,    // byte for byte: not a terminal, and a set that takes them or is unknown
  Cp866Screen,  // terminal, CP866: control bytes as their glyphs or '?'
  AsciiOnly,    // terminal, a set iconv cannot reach: printable ASCII, the rest '?'
  Utf8,         // every byte as its glyph in UTF-8
  Table,        // the same glyphs in CP1251 or KOI8-R, by our own tables
  Iconv,        // the same glyphs, transcoded into the locale's set
};

struct ConsoleState {
  bool prepared;
  bool terminal;
  bool colours;
  Rendering rendering;
  GlyphProfile profile;  // of the Utf8, Table and Iconv renderings
  SingleByteSet table;
  iconv_t converter;
};
ConsoleState console;

// PC text-mode colour number to its ANSI foreground sequence.
constexpr std::string_view kColourSequences[16] = {
    "\x1b[30m", "\x1b[34m", "\x1b[32m", "\x1b[36m", "\x1b[31m", "\x1b[35m", "\x1b[33m", "\x1b[0m",
    "\x1b[90m", "\x1b[94m", "\x1b[92m", "\x1b[96m", "\x1b[91m", "\x1b[95m", "\x1b[93m", "\x1b[97m"};

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

bool OpenConverter(const char* codeset) {
  char target[64];
  if (std::strlen(codeset) + sizeof "//TRANSLIT" > sizeof target) return false;
  std::strcpy(target, codeset);
  std::strcat(target, "//TRANSLIT");
  console.converter = iconv_open(target, "UTF-8");
  return console.converter != kNoConverter;
}

Rendering ChooseRendering(bool terminal) {
  switch (RunLocaleSet()) {
    case LocaleSet::Unnamed:
      return terminal ? Rendering::Utf8 : Rendering::Unchanged;
    case LocaleSet::Utf8:
      return Rendering::Utf8;
    case LocaleSet::Cp866:
      return terminal ? Rendering::Cp866Screen : Rendering::Unchanged;
    case LocaleSet::Cp1251:
      console.table = SingleByteSet::Cp1251;
      return Rendering::Table;
    case LocaleSet::Koi8r:
      console.table = SingleByteSet::Koi8r;
      return Rendering::Table;
    case LocaleSet::Other:
      break;
  }
  if (OpenConverter(LocaleSetName())) return Rendering::Iconv;
  return terminal ? Rendering::AsciiOnly : Rendering::Unchanged;
}

void Prepare() {
  if (console.prepared) return;
  console.prepared = true;
  console.converter = kNoConverter;
  console.terminal = isatty(STDERR_FILENO) == 1;
  const char* noColour = std::getenv("NO_COLOR");
  console.colours = console.terminal && (noColour == nullptr || noColour[0] == '\0');
  console.rendering = ChooseRendering(console.terminal);
  console.profile = console.terminal ? GlyphProfile::Terminal : GlyphProfile::Captured;
}

void Emit(const char* bytes, std::size_t count) { WriteAll(STDERR_FILENO, bytes, count); }

void EmitThroughIconv(char* utf8, std::size_t count) {
  char converted[1024];
  while (count > 0) {
    char* out = converted;
    std::size_t room = sizeof converted;
    const std::size_t result = iconv(console.converter, &utf8, &count, &out, &room);
    Emit(converted, sizeof converted - room);
    if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
      // A sequence the target cannot take even transliterated: show a mark and go on.
      Emit("?", 1);
      do {
        ++utf8;
        --count;
      } while (count > 0 && (static_cast<unsigned char>(*utf8) & 0xC0) == 0x80);
    }
  }
  iconv(console.converter, nullptr, nullptr, nullptr, nullptr);
}

void EmitByteForByte(std::string_view cp866, ByteRendering rendering) {
  char shown[256];
  std::size_t used = 0;
  // Room for a step's two bytes at most.
  const auto room = [&] {
    if (used + 2 <= sizeof shown) return;
    Emit(shown, used);
    used = 0;
  };
  WalkConsoleText(
      cp866, [](std::size_t) { return true; },
      [&] {
        room();
        shown[used++] = '\r';
        shown[used++] = '\n';
      },
      [&](unsigned char byte) {
        room();
        shown[used++] = static_cast<char>(TerminalByte(byte, rendering));
      });
  Emit(shown, used);
}

// One part of the text, with no pair that a name holds.
void WritePart(std::string_view cp866) {
  switch (console.rendering) {
    case Rendering::Unchanged:
      return Emit(cp866.data(), cp866.size());
    case Rendering::Cp866Screen:
      return EmitByteForByte(cp866, ByteRendering::Cp866Screen);
    case Rendering::AsciiOnly:
      return EmitByteForByte(cp866, ByteRendering::AsciiOnly);
    case Rendering::Utf8:
    case Rendering::Table:
    case Rendering::Iconv:
      break;
  }
  char shown[3 * 256];
  std::size_t done = 0;
  while (done < cp866.size()) {
    const std::size_t rest = cp866.size() - done;
    std::size_t length = rest < 256 ? rest : 256;
    if (LineBreakAt(cp866, done + length - 1)) --length;  // the pair stays in one part
    const std::string_view part(cp866.data() + done, length);
    if (console.rendering == Rendering::Table)
      Emit(shown, Cp866ToCodeSet(part, console.profile, console.table, shown));
    else if (console.rendering == Rendering::Utf8)
      Emit(shown, Cp866ToUtf8(part, console.profile, shown));
    else
      EmitThroughIconv(shown, Cp866ToUtf8(part, console.profile, shown));
    done += part.size();
  }
}

}  // namespace

void SetConsoleColour(int pcColour) {
  Prepare();
  if (!console.colours || pcColour < 0 || pcColour > 15) return;
  const std::string_view sequence = kColourSequences[pcColour];
  Emit(sequence.data(), sequence.size());
}

void ResetConsole() {
  if (console.prepared && console.converter != kNoConverter) iconv_close(console.converter);
  console = ConsoleState{};
  ResetLocaleSet();
  ForgetNameBreaks();
}

// On a terminal a CR LF pair inside a shown name is parted between its two bytes, so that
// each shows as its glyph; only the checker's own pairs break the line.
void WriteConsole(std::string_view cp866) {
  Prepare();
  std::size_t from = 0;
  if (console.terminal)
    for (std::size_t i = 0; i + 1 < cp866.size(); ++i)
      if (LineBreakAt(cp866, i) && NameBreakAt(cp866, i)) {
        WritePart(std::string_view(cp866.data() + from, i + 1 - from));
        from = i + 1;
      }
  WritePart(std::string_view(cp866.data() + from, cp866.size() - from));
}

}  // namespace platform
