/*
 * Writes code page 866 text and colour changes to standard error in the locale's character set.
 * Both public functions call Prepare first; it examines the terminal, the environment and the
 * locale once and keeps the answers in the shared `console`, so later changes to them go
 * unnoticed. Text then goes out unchanged, as UTF-8, or as UTF-8 passed through iconv.
 */
#include "platform/console.h"

#include <iconv.h>
#include <langinfo.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "platform/console_encoding.h"
#include "platform/write_all.h"

namespace platform {
namespace {

enum class Transcoding { None, Utf8, Iconv };

struct ConsoleState {
  bool prepared;
  bool colours;
  Transcoding transcoding;
  // Valid only while transcoding is Iconv.
  iconv_t converter;
};
// Static storage starts zeroed, so `prepared` is false before the first call.
ConsoleState console;

// PC text-mode colour number to its ANSI foreground sequence.
constexpr std::string_view kColourSequences[16] = {
    "\x1b[30m", "\x1b[34m", "\x1b[32m", "\x1b[36m", "\x1b[31m", "\x1b[35m", "\x1b[33m", "\x1b[0m",
    "\x1b[90m", "\x1b[94m", "\x1b[92m", "\x1b[96m", "\x1b[91m", "\x1b[95m", "\x1b[93m", "\x1b[97m"};

// Character sets in which code page 866 bytes are written unchanged.
constexpr std::string_view kUntranscodedSets[] = {"ANSI_X3.4-1968", "ASCII", "CP866", "IBM866", "866"};

// Names are compared exactly. As a side effect it opens console.converter for a set that needs
// one; a set iconv does not know falls back to unchanged bytes.
Transcoding ChooseTranscoding(const char* codeset) {
  for (const std::string_view name : kUntranscodedSets)
    if (name == codeset) return Transcoding::None;
  if (std::strcmp(codeset, "UTF-8") == 0) return Transcoding::Utf8;
  char target[64];
  // The sizeof counts the terminating zero, so a name of up to 53 characters fits.
  if (std::strlen(codeset) + sizeof "//TRANSLIT" > sizeof target) return Transcoding::None;
  std::strcpy(target, codeset);
  std::strcat(target, "//TRANSLIT");
  console.converter = iconv_open(target, "UTF-8");
  return console.converter == reinterpret_cast<iconv_t>(-1) ? Transcoding::None : Transcoding::Iconv;
}

void Prepare() {
  if (console.prepared) return;
  console.prepared = true;
  const bool terminal = isatty(STDERR_FILENO) == 1;
  const char* noColour = std::getenv("NO_COLOR");
  console.colours = terminal && (noColour == nullptr || noColour[0] == '\0');
  // Must come before nl_langinfo, which would otherwise describe the initial "C" locale. Only
  // LC_CTYPE is set, so number formatting keeps its decimal point.
  std::setlocale(LC_CTYPE, "");
  console.transcoding = ChooseTranscoding(nl_langinfo(CODESET));
}

void Emit(const char* bytes, std::size_t count) { WriteAll(STDERR_FILENO, bytes, count); }

// iconv advances `utf8` and `count` itself, so when `converted` fills up the loop resumes where
// the conversion stopped.
void EmitThroughIconv(char* utf8, std::size_t count) {
  char converted[1024];
  while (count > 0) {
    char* out = converted;
    std::size_t room = sizeof converted;
    const std::size_t result = iconv(console.converter, &utf8, &count, &out, &room);
    // What was converted before a stop goes out first, keeping it ahead of any '?'.
    Emit(converted, sizeof converted - room);
    if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
      // A sequence the target cannot take even transliterated: show a mark and go on.
      Emit("?", 1);
      // Skips the lead byte and its continuation bytes (10xxxxxx), so a three-byte character gives
      // one '?' and not three.
      do {
        ++utf8;
        --count;
      } while (count > 0 && (static_cast<unsigned char>(*utf8) & 0xC0) == 0x80);
    }
  }
  // Puts the converter back in its initial state for the next part.
  iconv(console.converter, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace

void SetConsoleColour(int pcColour) {
  Prepare();
  // The range check also guards the table index below.
  if (!console.colours || pcColour < 0 || pcColour > 15) return;
  const std::string_view sequence = kColourSequences[pcColour];
  Emit(sequence.data(), sequence.size());
}

void WriteConsole(std::string_view cp866) {
  Prepare();
  if (console.transcoding == Transcoding::None) {
    Emit(cp866.data(), cp866.size());
    return;
  }
  // Room for three UTF-8 bytes per input byte; a text of 600 bytes goes out in parts of 256, 256
  // and 88.
  char utf8[3 * 256];
  std::size_t done = 0;
  while (done < cp866.size()) {
    const std::size_t rest = cp866.size() - done;
    const std::string_view part(cp866.data() + done, rest < 256 ? rest : 256);
    const std::size_t count = Cp866ToUtf8(part, utf8);
    if (console.transcoding == Transcoding::Utf8)
      Emit(utf8, count);
    else
      EmitThroughIconv(utf8, count);
    done += part.size();
  }
}

}  // namespace platform
