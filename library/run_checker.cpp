#include "checklib/run_checker.h"

#include "checklib/command_line_setup.h"
#include "checklib/finish.h"
#include "library/messages.h"
#include "platform/command_line.h"
#include "platform/extended_arithmetic.h"

namespace checklib {

const Protocol NativeProtocol{InitCheckLibrary, NativeReporter};

void RunChecker(int argc, char** argv, VerifyRoutine verify, const Protocol& protocol) {
  platform::PrepareExtendedArithmetic();
  platform::RecordCommandLine(argc, argv);
  UseReporter(protocol.reporter);
  protocol.start();
  verify();
  Finish(VerdictCheckerError, messages::kNoVerdict);
}

}  // namespace checklib
