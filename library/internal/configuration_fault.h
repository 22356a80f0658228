#pragma once
// A fault in how the run was set up (CHECKLIB_LANG naming no language), found at the start
// and decided by the first Finish, whatever verdict that Finish was given: a configuration
// fault is the judge machine's, and never becomes a contestant's verdict.
#include "checklib/text.h"

namespace checklib {

// True once, when a fault is pending and nothing at run time has chosen the language since
// (a judge's lang= flag, which wins over the environment); `comment` becomes its text.
bool TakeConfigurationFault(Text& comment);

}  // namespace checklib
