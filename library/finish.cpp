#include "checklib/finish.h"

#include "checklib/char_stream.h"
#include "checklib/check_stream.h"
#include "checklib/verdict.h"
#include "library/internal/byte_order_mark.h"
#include "library/internal/configuration_fault.h"
#include "library/internal/messages.h"
#include "library/internal/run_state.h"
#include "platform/process_exit.h"

namespace checklib {
namespace {

struct NamedVerdict {
  VerdictKind kind;
  Said description;
};

// The verdicts a caller can name directly; 3, 4 and 5 are checker failures, the rest partial.
constexpr NamedVerdict kNamedVerdicts[] = {
    {VerdictKind::Accepted, {messages::kDescriptionOk, messages::kDescriptionOk}},
    {VerdictKind::WrongAnswer, messages::kDescriptionWrongAnswer},
    {VerdictKind::PresentationError, messages::kDescriptionPresentation},
};

Reporter activeReporter{};

Verdict DecideVerdict(VerdictCode code, const Text& comment) {
  if (code == VerdictOk && !OnlyBlanksLeft(outputFile))
    return {VerdictKind::PresentationError, VerdictPresentationError, true, messages::kDescriptionPresentation,
            Join(messages::kTrailingOutput, ByteOrderMarkNote(outputFile, outputFile.current))};
  if (code >= VerdictOk && code <= VerdictPresentationError) {
    const NamedVerdict& named = kNamedVerdicts[code];
    return {named.kind, code, false, named.description, comment};
  }
  if (code == 3 || code == 4) return CheckerFailureVerdict(messages::kInvalidVerdictCode);
  if (code == VerdictCheckerError) return CheckerFailureVerdict(comment);
  const Text score = code == VerdictPartial ? Text() : DecimalText(code - VerdictPartial);
  return {VerdictKind::Partial, code, false,
          Join(messages::kDescriptionPartialPrefix, score, messages::kDescriptionPartialSuffix), comment};
}

}  // namespace

void UseReporter(const Reporter& reporter) { activeReporter = reporter; }

bool ReporterChosen() { return activeReporter.report != nullptr; }

void ResetReporting() {
  if (activeReporter.reset != nullptr) activeReporter.reset();
  activeReporter = {};
}

Text ResultFileFailure(std::string_view fileName) { return Join(messages::kResultFileFailure, fileName); }

Verdict CheckerFailureVerdict(const Text& comment) {
  return {VerdictKind::CheckerFailure, VerdictCheckerError, false, messages::kDescriptionFailure, comment};
}

void EndRun(const Verdict& verdict, std::uint8_t exitCode) {
  if (verdict.kind != VerdictKind::CheckerFailure) {
    CloseStream(inputFile);
    CloseStream(outputFile);
    CloseStream(answerFile);
  }
  platform::EndProcess(exitCode);
}

void Finish(VerdictCode code, Text comment) {
  // A fault of the run's configuration decides before anything the files say: a missing
  // output file must not turn a judge machine's fault into the contestant's verdict.
  if (TakeConfigurationFault(comment)) code = VerdictCheckerError;
  // The trailing-output test may itself end the run through StreamError; then that inner
  // call decides, and nothing has been shown yet.
  const Verdict verdict = DecideVerdict(code, comment);
  // The library shows nothing itself: with no reporter chosen the run ends unseen.
  if (activeReporter.report != nullptr) activeReporter.report(verdict);
  platform::EndProcess(VerdictCheckerError);
}

}  // namespace checklib
