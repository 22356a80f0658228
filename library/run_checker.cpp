#include "checklib/run_checker.h"

#include "checklib/command_line_setup.h"
#include "checklib/finish.h"
#include "checklib/language.h"
#include "checklib/run_choice.h"
#include "library/internal/configuration_fault.h"
#include "library/internal/messages.h"
#include "library/internal/run_state.h"
#include "platform/command_line.h"
#include "platform/extended_arithmetic.h"
#include "platform/write_all.h"

namespace checklib {
namespace {

// CHECKLIB_LANG, when set and not empty, chooses the language. Any other value is the judge
// machine's fault, reported by the first Finish (so that a judge error reaches the judge's
// own channels once the protocol has taken its command line) unless a flag of the protocol
// chose the language before.
Text unknownLanguage;

void ChooseLanguageFromEnvironment() {
  Language language = Language::Russian;
  Text value;
  switch (LanguageFromEnvironment(language, value)) {
    case LanguageRead::Unset: return;
    case LanguageRead::Named: UseLanguage(language); return;
    case LanguageRead::Unknown: unknownLanguage = Join('"', value, '"'); return;
  }
}

}  // namespace

void ResetLanguageChoice() { unknownLanguage.Clear(); }

bool TakeConfigurationFault(Text& comment) {
  if (unknownLanguage.Empty() || LanguageChosen()) return false;
  comment = Join(messages::kUnknownLanguage, unknownLanguage, messages::kKnownLanguages);
  unknownLanguage.Clear();
  return true;
}

void RunChecker(int argc, char** argv, VerifyRoutine verify, const Protocol& protocol) {
  platform::PrepareExtendedArithmetic();
  // A judge that stopped reading a message must not take the verdict with it: a write to a
  // pipe nobody reads fails and is dealt with, it does not end the process by a signal.
  platform::IgnoreBrokenPipes();
  platform::RecordCommandLine(argc, argv);
  UseReporter(protocol.reporter);
  ChooseLanguageFromEnvironment();
  protocol.start();
  Text fault;
  if (TakeConfigurationFault(fault)) Finish(VerdictCheckerError, fault);
  verify();
  Finish(VerdictCheckerError, messages::kNoVerdict);
}

}  // namespace checklib
