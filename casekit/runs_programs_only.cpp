// The child runner resets the checks run in its process before a piece runs in a child; the
// case runner runs programs only and holds no check of its own to reset.
#include "harness/in_process_run.h"

namespace testing_support {

void ResetRunState() {}

}  // namespace testing_support
