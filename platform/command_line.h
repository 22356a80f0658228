#pragma once
// The program's command line as the operating system gave it. Allocates nothing.

namespace platform {

void RecordCommandLine(int argc, const char* const* argv);

// Number of arguments, not counting the program itself.
int ArgumentCount();

// Argument by position; 0 is the program's own path. Empty text for a missing one.
const char* Argument(int position);

}  // namespace platform
