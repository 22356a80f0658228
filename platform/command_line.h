#pragma once
// The program's command line as the operating system gave it. Allocates nothing.
#include <cstddef>
#include <string_view>

namespace platform {

void RecordCommandLine(int argc, const char* const* argv);

// On Windows the narrow argument vector main receives has lost every character outside the
// ANSI code page. Given a vector equal to the C runtime's own, the platform takes the
// process's UTF-16 command line from the system instead: Argument then returns each
// argument's code page 866 rendering for messages (Cyrillic letters as their bytes, any
// other non-ASCII character as '?'), and a file opened or created by that very text is the
// one the argument named. Any other vector is taken as UTF-8.

// Number of arguments, not counting the program itself.
int ArgumentCount();

// Argument by position; 0 is the program's own path. Empty text for a missing one.
const char* Argument(int position);

// A name as its user typed it, for a message: writes its code page 866 form into `out`, at
// most `room` bytes, and returns the number written (never more than the name's bytes). The
// name's bytes are in the run's encoding: on POSIX the locale's (LC_CTYPE, by
// platform/posix/locale_code_set.h), and every character that has a glyph in code page 866
// becomes that byte (Cyrillic and ASCII), any other one kNameStandIn (platform/glyph_policy.h);
// under the C locale, or a CP866 one, the bytes pass unchanged, as does a name of ASCII
// alone. On Windows an argument already is its code page 866 form; any other name is taken
// as UTF-8. The file itself is still opened by the name's own bytes. The shown form is
// remembered for the console when it holds a CR LF pair (platform/console_name_breaks.h).
std::size_t ShowName(std::string_view name, char* out, std::size_t room);

}  // namespace platform
