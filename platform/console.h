#pragma once
// The console line: code page 866 text with PC text-mode colours, written to standard
// error with write(2), so every byte is out before the process ends.
//
// Colours become ANSI sequences only when standard error is a terminal and NO_COLOR is
// unset or empty; colour 7 (light gray, the PC default) is written as the reset to the
// terminal's default attributes. The text is shown in the locale's character set, by the
// glyph policy (platform/glyph_policy.h): under the C locale and under CP866 the bytes go
// out unchanged, under UTF-8 (or any other set, through iconv) as the glyphs of a PC text
// screen. On a terminal no control byte reaches it as itself, in any locale, but the pair
// CR LF, the checker's own line break (BEL and BS included: the tone is the speaker's
// business, platform/tone.h; a CR or LF alone, as a file's name may hold, included too):
// under the C locale and CP866 a control byte becomes the byte of its glyph or '?' (0 a
// blank), and where iconv cannot reach the locale's charset only printable ASCII goes out,
// everything else as '?'. Not on a terminal every byte is written as it always was (BEL,
// BS, CR and LF themselves). The locale is looked at only when the first console call comes, and
// by its name alone where the name tells the charset (the C locale, UTF-8): loading one
// costs more than a check. Write errors are ignored. Allocates nothing of its own.
#include <string_view>

namespace platform {

void SetConsoleColour(int pcColour);
void WriteConsole(std::string_view cp866);

// Forgets the prepared console (locale, terminal, colours), as at process start; the next
// call looks again. For a process that runs more than one check.
void ResetConsole();

}  // namespace platform
