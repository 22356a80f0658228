#pragma once
// Start of the checking library: the argument count, the result file name, and the three
// streams opened in order (input, output, answer). A wrong argument count ends the run as
// a checker failure whose comment is the usage text; a missing output file ends it as a
// presentation error.
#include "checklib/text.h"

namespace checklib {

// Argument 4, or empty: empty means no result file. `resultFileName` is the first 255
// bytes, for messages; `resultFilePath` is the whole argument, to create the file.
extern Text resultFileName;
extern const char* resultFilePath;

// The program's file name behind its last backslash, for the usage text.
extern Text programName;

// The native start: three or four arguments (input, output, answer, result file). A wrong
// count ends the run as a checker failure with the usage text; so does a result file that
// is the input, output or answer file under any name (a link, another path), before any
// file is opened, so that nothing of the jury's is overwritten. The streams are opened in
// order, and a missing output file ends the run as a presentation error.
void InitCheckLibrary();

// The command line as the judging system gave it, for a protocol's own start: the number of
// arguments, not counting the program, and each by position (0 is the program's own path;
// a missing one is the empty text). Never fails.
[[nodiscard]] int ArgumentCount();
[[nodiscard]] const char* Argument(int position);

// Puts every piece of the library's run state back to its start-up zero: the three
// streams (closed), the names above, the reporter in use and the result file target. Only for a process that
// runs more than one check (harnesses, in-process tests); a single run never needs it.
void ResetCheckLibrary();

}  // namespace checklib
