#pragma once
// The console line: code page 866 text with PC text-mode colours, written to standard
// error with write(2), so every byte is out before the process ends.
//
// Colours become ANSI sequences only when standard error is a terminal and NO_COLOR is
// unset or empty; colour 7 (light gray, the PC default) is written as the reset to the
// terminal's default attributes. The text is shown in the locale's character set, by the
// glyph policy (platform/glyph_policy.h), the set read by platform/posix/locale_code_set.h:
// not on a terminal, under the C locale and under CP866 the bytes go out unchanged; under
// UTF-8, CP1251 and KOI8-R (our own tables), or any other set (through iconv), as the glyphs
// of a PC text screen. On a terminal no byte from a file or a name reaches it as a control,
// in any locale: under the C locale it gets UTF-8 (raw bytes 0x80-0x9F would be C1 controls
// to it), under CP866 a control byte becomes the byte of its glyph or '?' (0 a blank), and
// where iconv cannot reach the locale's set only printable ASCII goes out, the rest '?'.
// The only control that passes is the pair CR LF, the checker's own line break, and not
// where a shown name holds it (platform/console_name_breaks.h). Not on a terminal every byte
// is written as it always was (BEL, BS, CR and LF themselves). Write errors are ignored.
// Allocates nothing of its own.
#include <string_view>

namespace platform {

void SetConsoleColour(int pcColour);
void WriteConsole(std::string_view cp866);

// Forgets the prepared console (locale, terminal, colours), as at process start; the next
// call looks again. For a process that runs more than one check.
void ResetConsole();

}  // namespace platform
