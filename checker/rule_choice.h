#pragma once
// Which rule a run judges by, from what the judge can pass: a `rule=` validator flag
// (Kattis-format judges add their flags behind the three arguments) and the CUTS_RULE
// environment variable. A choice that names no rule ends the run as a checker failure that
// quotes it, before anything is read from the output. Allocates nothing.
#include "checker/decision_record.h"

namespace checker {

// CUTS_RULE: strict or classic; unset or empty is classic.
CutRule RuleFromEnvironment();

// The last `rule=` flag among the judge's own arguments (checklib::ForEachFlag, from the
// first flag the protocol's start marked), when there is one; otherwise
// RuleFromEnvironment(). Other flags are left to whoever reads them.
CutRule RuleFromFlags();

}  // namespace checker
