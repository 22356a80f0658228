#pragma once
// The reset of each module's run state, as at process start, for ResetCheckLibrary: a
// process that runs more than one check must not let one check's state reach the next.
// A single run never calls them: all static state is zero at its start.

namespace checklib {

// Closes whatever a check left open and zeroes the three streams, all but the bytes of
// their read buffers, which nothing reads past what a read put there (check_stream.cpp).
void ResetStreams();

// Lets the reporter in use put its own state back (its reset), then forgets it (finish.cpp).
void ResetReporting();

// The language as nothing chose it, and the choice forgotten (language.cpp); an unknown
// CHECKLIB_LANG value read by an earlier run forgotten too (run_checker.cpp).
void ResetLanguage();
void ResetLanguageChoice();

}  // namespace checklib
