#pragma once
// Splits a Windows command line into arguments by the C runtime's rules: blanks (space, tab)
// separate arguments; quotes group blanks into one; 2n backslashes before a quote give n
// and the quote groups, 2n + 1 give n and a literal quote; other backslashes are literal;
// inside quotes a doubled quote is a literal one. Argument 0, the program, ends at the first
// blank outside quotes and takes backslashes literally. Allocates nothing.
#include <cstddef>

namespace platform {

// Writes the arguments, each ended by a zero, into `storage` (`storageUnits` long; the
// line's length plus one per argument always suffices) and their starts into `arguments`
// (room for `most`). Returns the number of arguments, or -1 if either does not suffice.
int SplitCommandLine(const wchar_t* line, wchar_t* storage, std::size_t storageUnits, const wchar_t** arguments,
                     int most);

}  // namespace platform
