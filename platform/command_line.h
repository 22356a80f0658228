#pragma once
// The program's command line as the operating system gave it. Allocates nothing.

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

}  // namespace platform
