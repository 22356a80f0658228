#include "verify_answer.h"

#include <cstdint>

#include <checklib/checklib.h>

#include "messages.h"

namespace compare_reals {

using checklib::answerFile;
using checklib::Fill;
using checklib::outputFile;
using checklib::Text;

bool WithinTolerance(Extended found, Extended expected) {
  constexpr Extended one = checklib::ExtendedFromInt32(1);
  const Extended magnitude = checklib::Fabs(expected);
  const Extended scale = magnitude > one ? magnitude : one;
  const Extended allowed = kTolerance * scale;
  const Extended difference = checklib::Fabs(found - expected);
  return difference <= allowed;
}

void VerifyAnswer() {
  // The library reads a missing answer file as an empty one; here that would accept an
  // empty output against an answer nobody supplied.
  if (!answerFile.opened) checklib::StreamError(answerFile, checklib::VerdictCheckerError, messages::kMissingAnswerFile);
  // The answer's number is read first at every position, so a broken answer file is
  // reported as the checker's fault even where the output ends or differs there.
  for (std::uint64_t position = 1;; ++position) {
    if (checklib::OnlyBlanksLeft(answerFile)) {
      if (checklib::OnlyBlanksLeft(outputFile)) checklib::Finish(checklib::VerdictOk, Text());
      const Extended found = checklib::ReadExtended(outputFile);
      checklib::Finish(checklib::VerdictWrongAnswer, Fill(messages::kOutputGoesOn, position, found));
    }
    const Extended expected = checklib::ReadExtended(answerFile);
    if (checklib::OnlyBlanksLeft(outputFile))
      checklib::Finish(checklib::VerdictWrongAnswer, Fill(messages::kOutputEnds, position, expected));
    const Extended found = checklib::ReadExtended(outputFile);
    if (!WithinTolerance(found, expected))
      checklib::Finish(checklib::VerdictWrongAnswer, Fill(messages::kDiffers, position, expected, found));
  }
}

}  // namespace compare_reals
