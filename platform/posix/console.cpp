#include "platform/console.h"

#include <iconv.h>
#include <langinfo.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "platform/console_encoding.h"
#include "platform/environment.h"
#include "platform/write_all.h"

namespace platform {
namespace {

// How the code page 866 bytes reach standard error. On a terminal no control byte of a
// file may act as one, so the byte-for-byte renderings are used only where nothing reads
// the bytes as the screen would (a judging system capturing them).
enum class Rendering {
  Unchanged,    // byte for byte: not a terminal, and a charset that takes them or is unknown
  Cp866Screen,  // terminal, C locale or CP866: control bytes as their glyphs or '?'
  AsciiOnly,    // terminal, a charset iconv cannot reach: printable ASCII, the rest '?'
  Utf8,         // every byte as its glyph in UTF-8
  Iconv,        // the same glyphs, transcoded into the locale's charset
};

struct ConsoleState {
  bool prepared;
  bool colours;
  Rendering rendering;
  GlyphProfile profile;  // of the Utf8 and Iconv renderings
  iconv_t converter;
};
ConsoleState console;

// PC text-mode colour number to its ANSI foreground sequence.
constexpr std::string_view kColourSequences[16] = {
    "\x1b[30m", "\x1b[34m", "\x1b[32m", "\x1b[36m", "\x1b[31m", "\x1b[35m", "\x1b[33m", "\x1b[0m",
    "\x1b[90m", "\x1b[94m", "\x1b[92m", "\x1b[96m", "\x1b[91m", "\x1b[95m", "\x1b[93m", "\x1b[97m"};

// Character sets in which code page 866 bytes are written unchanged.
constexpr std::string_view kUntranscodedSets[] = {"ANSI_X3.4-1968", "ASCII", "CP866", "IBM866", "866"};

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

bool OpenConverter(const char* codeset) {
  char target[64];
  if (std::strlen(codeset) + sizeof "//TRANSLIT" > sizeof target) return false;
  std::strcpy(target, codeset);
  std::strcat(target, "//TRANSLIT");
  console.converter = iconv_open(target, "UTF-8");
  return console.converter != kNoConverter;
}

Rendering ChooseRendering(const char* codeset, bool terminal) {
  for (const std::string_view name : kUntranscodedSets)
    if (name == codeset) return terminal ? Rendering::Cp866Screen : Rendering::Unchanged;
  if (std::strcmp(codeset, "UTF-8") == 0) return Rendering::Utf8;
  if (OpenConverter(codeset)) return Rendering::Iconv;
  return terminal ? Rendering::AsciiOnly : Rendering::Unchanged;
}

// What the locale's name alone tells of its character set. Loading a locale costs more than
// the whole check, and a judge starts the checker once per test, so the name decides where
// it can: the C locale, and any name whose codeset is spelled UTF-8 (in any case, with or
// without the hyphen). Every other name is loaded and asked.
enum class NamedSet { C, Utf8, Unknown };

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

NamedSet SetOfName(const char* name) {
  if (name[0] == '\0' || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0) return NamedSet::C;
  const char* codeset = std::strchr(name, '.');
  if (codeset == nullptr) return NamedSet::Unknown;
  char folded[8];
  std::size_t used = 0;
  for (const char* c = codeset + 1; *c != '\0' && *c != '@'; ++c) {
    if (*c == '-') continue;
    if (used == sizeof folded - 1) return NamedSet::Unknown;
    folded[used++] = Lower(*c);
  }
  folded[used] = '\0';
  return std::strcmp(folded, "utf8") == 0 ? NamedSet::Utf8 : NamedSet::Unknown;
}

// The name setlocale(LC_CTYPE, "") would take: LC_ALL, LC_CTYPE, LANG, the first one set and
// not empty; none of them means the C locale. A name too long to hold is left to setlocale.
NamedSet SetOfEnvironment() {
  char name[256];
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    std::size_t length = 0;
    const EnvironmentRead read = ReadEnvironment(variable, name, sizeof name, length);
    if (read == EnvironmentRead::TooLong) return NamedSet::Unknown;
    if (read == EnvironmentRead::Value && length > 0) return SetOfName(name);
  }
  return NamedSet::C;
}

Rendering ChooseRendering(bool terminal) {
  switch (SetOfEnvironment()) {
    case NamedSet::C:
      return ChooseRendering("ANSI_X3.4-1968", terminal);
    case NamedSet::Utf8:
      return Rendering::Utf8;
    case NamedSet::Unknown:
      break;
  }
  std::setlocale(LC_CTYPE, "");
  return ChooseRendering(nl_langinfo(CODESET), terminal);
}

void Prepare() {
  if (console.prepared) return;
  console.prepared = true;
  console.converter = kNoConverter;
  const bool terminal = isatty(STDERR_FILENO) == 1;
  const char* noColour = std::getenv("NO_COLOR");
  console.colours = terminal && (noColour == nullptr || noColour[0] == '\0');
  console.rendering = ChooseRendering(terminal);
  console.profile = terminal ? GlyphProfile::Terminal : GlyphProfile::Captured;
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
  for (std::size_t i = 0; i < cp866.size(); ++i) {
    if (used + 2 > sizeof shown) {
      Emit(shown, used);
      used = 0;
    }
    if (LineBreakAt(cp866, i)) {
      shown[used++] = '\r';
      shown[used++] = '\n';
      ++i;
      continue;
    }
    shown[used++] = static_cast<char>(TerminalByte(static_cast<unsigned char>(cp866[i]), rendering));
  }
  Emit(shown, used);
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
}

void WriteConsole(std::string_view cp866) {
  Prepare();
  switch (console.rendering) {
    case Rendering::Unchanged:
      return Emit(cp866.data(), cp866.size());
    case Rendering::Cp866Screen:
      return EmitByteForByte(cp866, ByteRendering::Cp866Screen);
    case Rendering::AsciiOnly:
      return EmitByteForByte(cp866, ByteRendering::AsciiOnly);
    case Rendering::Utf8:
    case Rendering::Iconv:
      break;
  }
  char utf8[3 * 256];
  std::size_t done = 0;
  while (done < cp866.size()) {
    const std::size_t rest = cp866.size() - done;
    std::size_t length = rest < 256 ? rest : 256;
    if (LineBreakAt(cp866, done + length - 1)) --length;  // the pair stays in one part
    const std::string_view part(cp866.data() + done, length);
    const std::size_t count = Cp866ToUtf8(part, console.profile, utf8);
    if (console.rendering == Rendering::Utf8)
      Emit(utf8, count);
    else
      EmitThroughIconv(utf8, count);
    done += part.size();
  }
}

}  // namespace platform
