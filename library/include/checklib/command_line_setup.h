#pragma once
// Start of the checking library: the argument count, the result file name, and the three
// streams opened in order (input, output, answer). A wrong argument count ends the run as
// a checker failure whose comment is the usage text; a missing output file ends it as a
// presentation error.
#include <string_view>

#include "checklib/text.h"

namespace checklib {

// Argument 4, or empty: empty means no result file. `resultFileName` is its shown form (the
// name as typed, in code page 866, 255 bytes at most), for messages; `resultFilePath` is the
// whole argument, to create the file.
extern Text resultFileName;
extern const char* resultFilePath;

// The usage line of the native start: the program's file name (behind the last backslash
// of its path) and the arguments it takes.
extern Text programName;

// The native start: three or four arguments (input, output, answer, result file). A wrong
// count ends the run as a checker failure with the usage text; so does a result file that
// is the input, output or answer file under any name (a link, another path), before any
// file is opened, so that nothing of the jury's is overwritten. The streams are opened in
// order, and a missing output file ends the run as a presentation error. The native
// reporter shows the verdict, unless a reporter was chosen before (UseReporter). Defined with
// the native protocol in the protocols library, which checklib::checklib brings along.
void InitCheckLibrary();

// The native start's own work, InitCheckLibrary without choosing a reporter: the library
// takes the command line and opens the streams, the protocol decides who shows the verdict.
void TakeNativeCommandLine();

// The command line as the judging system gave it, for a protocol's own start: the number of
// arguments, not counting the program, and each by position (0 is the program's own path;
// a missing one is the empty text). Never fails.
[[nodiscard]] int ArgumentCount();
[[nodiscard]] const char* Argument(int position);

// The file name in a program's path: what follows the last byte of `path` that is one of
// `separators`, or the whole path when none is. The native usage text counts the backslash
// only, as the paths it was written for; a judge protocol counts the slash too.
[[nodiscard]] std::string_view FileNameInPath(std::string_view path, std::string_view separators);

// Ends the run as a checker failure whose comment is the usage text: its heading, CR LF,
// then `usageLine` (the program's name and the arguments it takes). Never returns.
[[noreturn]] void FinishWithUsage(std::string_view usageLine);

// ---- End of the public API. A seam for test harnesses follows; a checker never calls it. ----

// Puts every piece of the library's run state back to its start-up zero: the three
// streams (closed), the names above, the reporter in use, the result file target, the
// language (as nothing chose it) and the console (its locale, terminal and colours looked at
// again, the names it was shown forgotten). Only for a process that runs more than one check
// (harnesses, in-process tests); a single run never needs it.
void ResetCheckLibrary();

}  // namespace checklib
