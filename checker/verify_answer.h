#pragma once
// The cut checks: reads K, N and the polygon from the input file, then the K - 1 cuts from
// the output file, testing each end as soon as it is read (and, under the strict rule, each
// cut as soon as its second end is), then every pair of cuts. What was read and decided goes
// into the decision record (decision_record.h). Ends the run through Finish on every path.
#include "checker/decision_record.h"

namespace checker {

// The rule named by CUTS_RULE (unset or empty: classic; anything else: checker failure).
[[noreturn]] void VerifyAnswer();

// The rule named by a `rule=` flag among the judge's own arguments, from the first flag the
// protocol's start marked (checklib::FirstFlag: a Kattis-format judge's validator flags;
// another value: judge error), else by CUTS_RULE as above.
[[noreturn]] void VerifyAnswerByFlag();

// The strict rule, whatever the environment says: for judges that can pass no choice.
[[noreturn]] void VerifyStrictAnswer();

// The classic rule, whatever the environment says: likewise.
[[noreturn]] void VerifyClassicAnswer();

// Under the given rule; the entry points above come here once the rule is chosen.
[[noreturn]] void VerifyUnderRule(CutRule rule);

// Zeroes the decision record, as at process start: a check that follows another in the
// same process must not see its ends or edges. A single run never needs it.
void ResetVerification();

}  // namespace checker
