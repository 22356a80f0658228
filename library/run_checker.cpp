#include "checklib/run_checker.h"

#include "checklib/command_line_setup.h"
#include "checklib/finish.h"
#include "library/messages.h"
#include "platform/command_line.h"
#include "platform/extended_arithmetic.h"
#include "platform/write_all.h"

namespace checklib {

const Protocol NativeProtocol{InitCheckLibrary, NativeReporter};

void RunChecker(int argc, char** argv, VerifyRoutine verify, const Protocol& protocol) {
  platform::PrepareExtendedArithmetic();
  // A judge that stopped reading a message must not take the verdict with it: a write to a
  // pipe nobody reads fails and is dealt with, it does not end the process by a signal.
  platform::IgnoreBrokenPipes();
  platform::RecordCommandLine(argc, argv);
  UseReporter(protocol.reporter);
  protocol.start();
  verify();
  Finish(VerdictCheckerError, messages::kNoVerdict);
}

}  // namespace checklib
