#include "verify_answer.h"

#include <cmath>
#include <cstdint>

#include <checklib/checklib.h>

#include "messages.h"
#include "number_text.h"

namespace compare_reals {
namespace {

using checklib::answerFile;
using checklib::Join;
using checklib::outputFile;
using checklib::Text;

[[noreturn]] void RejectNumber(std::uint64_t position, const Text& expected, const Text& found) {
  checklib::Finish(checklib::VerdictWrongAnswer, Join(messages::kNumber, CountText(position), expected, found));
}

Text ExpectedValue(long double value) { return Join(messages::kExpected, RealText(value)); }
Text FoundValue(long double value) { return Join(messages::kFound, RealText(value)); }

}  // namespace

bool WithinTolerance(long double found, long double expected) {
  const long double magnitude = std::fabs(expected);
  const long double scale = magnitude > 1.0L ? magnitude : 1.0L;
  const long double allowed = kTolerance * scale;
  const long double difference = std::fabs(found - expected);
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
      const long double found = checklib::ReadExtended(outputFile);
      RejectNumber(position, messages::kEndExpected, FoundValue(found));
    }
    const long double expected = checklib::ReadExtended(answerFile);
    if (checklib::OnlyBlanksLeft(outputFile)) RejectNumber(position, ExpectedValue(expected), messages::kEndFound);
    const long double found = checklib::ReadExtended(outputFile);
    if (!WithinTolerance(found, expected)) RejectNumber(position, ExpectedValue(expected), FoundValue(found));
  }
}

}  // namespace compare_reals
