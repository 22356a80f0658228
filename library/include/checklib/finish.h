#pragma once
// The end of every run: the verdict policy turns a verdict code and a comment into a Verdict
// and hands it to the reporter in use (verdict.h), which shows it and ends the process.
// Never returns.
//
// The policy: a code of 0 becomes a presentation error ("Лишняя информация в выходном
// файле") when anything but blanks is left in the output file; 1 and 2 stand; 3 and 4 are
// no verdicts and become a checker failure ("Неверный код результата проверки"); 5 is a
// checker failure with the caller's comment; every other code is a partial verdict scoring
// code - 6 (shown as a number for every code but 6, whose line shows none).
#include "checklib/text.h"
#include "checklib/verdict_codes.h"

namespace checklib {

[[noreturn]] void Finish(VerdictCode code, Text comment);

}  // namespace checklib
