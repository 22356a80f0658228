#pragma once
// The in-process seam (in_process/in_process_run.h) under the harness's names, for the tests
// and the fuzz targets, which share the harness's namespace.
#include "in_process/in_process_run.h"

namespace testing_support {

using in_process::EndOfProcessSeam;
using in_process::InProcessOutcome;
using in_process::ResetRunState;
using in_process::RunEnded;
using in_process::RunInProcess;

}  // namespace testing_support
