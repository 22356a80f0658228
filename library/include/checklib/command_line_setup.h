#pragma once
// The command line as a protocol's start reads it, and the usage text a wrong one ends with.
// The native start (InitCheckLibrary, three or four arguments) is the native protocol's
// (checklib/native_protocol.h); this header holds what every protocol's start shares.
#include <string_view>

#include "checklib/text.h"

namespace checklib {

// The command line as the judging system gave it, for a protocol's own start: the number of
// arguments, not counting the program, and each by position (0 is the program's own path;
// a missing one is the empty text). Never fails.
[[nodiscard]] int ArgumentCount();
[[nodiscard]] const char* Argument(int position);

// The judge's own arguments behind the files (a Kattis-format judge's validator flags): the
// protocol's start marks where they begin, from its layout, and whoever reads a flag (lang=,
// a verification's own rule=) reads from there. 0, as at the start of a run: none.
void MarkFirstFlag(int position);
[[nodiscard]] int FirstFlag();

// The one walk of those flags: `take(flag, value)` for each one that starts with `prefix` (a
// `name=` flag), in order, `value` what follows the prefix; it stops at the first for which
// `take` returns false. None when FirstFlag() is 0.
template <typename Take>
void ForEachFlag(std::string_view prefix, Take take) {
  const int first = FirstFlag();
  for (int position = first; first > 0 && position <= ArgumentCount(); ++position) {
    const std::string_view flag = Argument(position);
    if (flag.starts_with(prefix) && !take(flag, flag.substr(prefix.size()))) return;
  }
}

// The file name in a program's path: what follows the last byte of `path` that is one of
// `separators`, or the whole path when none is. The native usage text counts the backslash
// only, as the paths it was written for; a judge protocol counts the slash too.
[[nodiscard]] std::string_view FileNameInPath(std::string_view path, std::string_view separators);

// Ends the run as a checker failure whose comment is the usage text: its heading, CR LF,
// then `usageLine` (the program's name and the arguments it takes). Never returns.
[[noreturn]] void FinishWithUsage(std::string_view usageLine);

// ---- End of the public API. A seam for test harnesses follows; a checker never calls it. ----

// Puts every piece of the library's run state back to its start-up zero: the three
// streams (closed), the reporter in use (its own reset puts its state back: the native one's
// result file), the first flag's position, the language (as nothing chose it) and the console
// (its locale, terminal and colours looked at again, the names it was shown forgotten). Only
// for a process that runs more than one check (harnesses, in-process tests); a single run
// never needs it.
void ResetCheckLibrary();

}  // namespace checklib
