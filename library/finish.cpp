#include "library/finish.h"

#include "library/char_stream.h"
#include "library/check_stream.h"
#include "library/command_line_setup.h"
#include "library/messages.h"
#include "platform/console.h"
#include "platform/file_writer.h"
#include "platform/process_exit.h"
#include "platform/tone.h"

namespace checklib {
namespace {

enum ConsoleColour : int { LightGray = 7, LightGreen = 10, LightCyan = 11, LightRed = 12, Yellow = 14 };

struct VerdictLine {
  int colour;
  std::string_view description;
};

// The verdicts a caller can name directly; 3, 4 and 5 are checker failures, the rest partial.
constexpr VerdictLine kNamedVerdicts[] = {
    {LightGreen, messages::kDescriptionOk},
    {LightRed, messages::kDescriptionWrongAnswer},
    {LightRed, messages::kDescriptionPresentation},
};

constexpr unsigned kFailureToneHz = 100;
constexpr unsigned kFailureToneMs = 30;

platform::FileWriter resultFile;

// Writes the three keyed lines; true when the whole sequence, the close included, succeeded.
bool WriteResultFile(VerdictCode code, const Text& description, const Text& comment) {
  const Text number = DecimalText(code);
  const std::string_view lines[][2] = {
      {messages::kResultNumberKey, number.View()},
      {messages::kResultDescriptionKey, description.View()},
      {messages::kCheckCommentsKey, comment.View()},
  };
  platform::CreateForWriting(resultFile, resultFilePath);
  for (const auto& line : lines) {
    platform::WriteText(resultFile, line[0]);
    platform::WriteText(resultFile, line[1]);
    platform::WriteLineEnd(resultFile);
  }
  platform::CloseWriter(resultFile);
  return !platform::WriterFailed(resultFile);
}

}  // namespace

void Finish(VerdictCode code, Text comment) {
  Text description;

  const auto ShowVerdictLine = [&](int colour, const Text& text) {
    description = text;
    if (!resultFileName.Empty()) return;
    platform::SetConsoleColour(colour);
    platform::WriteConsole(text.View());
  };

  const auto CheckerFailure = [&](const Text& failureComment) {
    resultFileName.Clear();
    code = VerdictCheckerError;
    comment = failureComment;
    ShowVerdictLine(LightRed, messages::kDescriptionFailure);
    platform::PlayTone(kFailureToneHz, kFailureToneMs);
  };

  if (code == VerdictOk && !OnlyBlanksLeft(outputFile)) {
    code = VerdictPresentationError;
    comment = messages::kTrailingOutput;
    ShowVerdictLine(LightCyan, messages::kDescriptionPresentation);
  } else if (code >= VerdictOk && code <= VerdictPresentationError) {
    ShowVerdictLine(kNamedVerdicts[code].colour, kNamedVerdicts[code].description);
  } else if (code == 3 || code == 4) {
    CheckerFailure(messages::kInvalidVerdictCode);
  } else if (code == VerdictCheckerError) {
    CheckerFailure(comment);
  } else {
    const Text score = code == VerdictPartial ? Text() : DecimalText(code - VerdictPartial);
    ShowVerdictLine(Yellow, Join(messages::kDescriptionPartialPrefix, score, messages::kDescriptionPartialSuffix));
  }

  if (!resultFileName.Empty() && !WriteResultFile(code, description, comment))
    CheckerFailure(Join(messages::kResultFileFailure, resultFileName));

  if (resultFileName.Empty()) ShowVerdictLine(LightGray, Join(" ", comment, " ", "\r\n"));

  if (code == VerdictCheckerError) platform::EndProcess(VerdictCheckerError);

  CloseStream(inputFile);
  CloseStream(outputFile);
  CloseStream(answerFile);
  platform::EndProcess(resultFileName.Empty() ? static_cast<std::uint8_t>(code) : 0);
}

}  // namespace checklib
