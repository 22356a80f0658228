#pragma once
// Puts the checking library back in its start-up state (streams closed and zeroed, no result
// file name), for harnesses that run several checks in one process.

namespace testing_support {

void ResetLibraryState();

}  // namespace testing_support
