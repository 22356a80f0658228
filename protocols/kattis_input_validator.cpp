// The Kattis format's input validator: the strict reader's ends as the format reads them, the
// exit codes from the Kattis row (valid is the row's accepted, a fault its wrong answer, an
// unreadable standard input its judge error), the fault's line on standard output.
#include "checklib/protocols.h"
#include "checklib/text.h"
#include "platform/process_exit.h"
#include "platform/write_all.h"
#include "protocols/protocol_table.h"

namespace protocols {
namespace {

// One write, so that the line is whole for a judge reading it; a write nobody reads is let
// go: the exit code tells the outcome.
[[noreturn]] void EndWithLine(std::string_view line, std::uint8_t exitCode) {
  const checklib::Text message = checklib::Join(line, "\n");
  (void)platform::WriteAll(platform::kStandardOutput, message.View().data(), message.Size());
  platform::EndProcess(exitCode);
}

[[noreturn]] void Valid() { platform::EndProcess(kKattis.exits.accepted); }
[[noreturn]] void Fault(std::string_view line) { EndWithLine(line, kKattis.exits.wrongAnswer); }
[[noreturn]] void JudgeFault(std::string_view line) { EndWithLine(line, kKattis.exits.judgeError); }

}  // namespace

constinit const checklib::StrictReporter KattisInputValidator{Valid, Fault, JudgeFault};

}  // namespace protocols
