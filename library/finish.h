#pragma once
// The end of every run: a verdict code and a comment become the console line, the result
// file (when one is named) and the exit code. Never returns.
//
// Exit codes: 5 on every checker failure (3 and 4 included); 0 whenever a result file was
// written; otherwise the final code as an unsigned byte. A code of 0 becomes a
// presentation error when anything but blanks is left in the output file.
#include "library/text.h"
#include "library/verdict_codes.h"

namespace checklib {

[[noreturn]] void Finish(VerdictCode code, Text comment);

}  // namespace checklib
