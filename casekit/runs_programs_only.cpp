// The child runner resets the checks run in its process before a piece runs in a child; the
// case runner runs programs only and holds no check of its own to reset.
#include "in_process/in_process_run.h"

namespace in_process {

void ResetRunState() {}

}  // namespace in_process
