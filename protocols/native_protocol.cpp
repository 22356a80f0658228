// The native protocol: the library's own start (InitCheckLibrary: three or four arguments)
// and its reporter: one console line in PC colours, or the result file of three keyed lines
// when one is named, and the exit code.
#include <cstring>
#include <iterator>

#include "checklib/native_protocol.h"
#include "platform/console.h"
#include "platform/file_writer.h"
#include "platform/tone.h"
#include "protocols/messages.h"
#include "protocols/native_command_line.h"

namespace checklib {
namespace {

namespace messages = protocols::messages;

enum ConsoleColour : int { LightGreen = 10, LightCyan = 11, LightRed = 12, Yellow = 14 };

// The description's colour by verdict kind, in VerdictKind's order; the trailing output that
// Finish found itself is told apart from the caller's presentation error by light cyan.
constexpr int kDescriptionColours[] = {LightGreen, LightRed, LightRed, LightRed, Yellow};
constexpr int kTrailingOutputColour = LightCyan;
static_assert(std::size(kDescriptionColours) == static_cast<std::size_t>(VerdictKind::Partial) + 1);
constexpr int kCommentColour = 7;  // light gray, the PC default
constexpr unsigned kFailureToneHz = 100;
constexpr unsigned kFailureToneMs = 30;

platform::FileWriter resultFile;

// Writes the three keyed lines; true when the whole sequence, the close included, succeeded.
bool WriteResultFile(const Verdict& verdict) {
  const Text number = DecimalText(verdict.code);
  const std::string_view lines[][2] = {
      {messages::kResultNumberKey, number.View()},
      {messages::kResultDescriptionKey, verdict.description.View()},
      {messages::kCheckCommentsKey, verdict.comment.View()},
  };
  platform::CreateForWriting(resultFile, protocols::NativeResultFileNamed().path);
  for (const auto& line : lines) {
    platform::WriteText(resultFile, line[0]);
    platform::WriteText(resultFile, line[1]);
    platform::WriteLineEnd(resultFile);
  }
  platform::CloseWriter(resultFile);
  return !platform::WriterFailed(resultFile);
}

// The description in its colour (a checker failure sounds its tone right behind it), then
// the comment between blanks and the line end, cut to 255 bytes as one text.
void ShowConsoleLine(const Verdict& verdict) {
  platform::SetConsoleColour(verdict.trailingOutput ? kTrailingOutputColour
                                                   : kDescriptionColours[static_cast<int>(verdict.kind)]);
  platform::WriteConsole(verdict.description.View());
  if (verdict.kind == VerdictKind::CheckerFailure) platform::PlayTone(kFailureToneHz, kFailureToneMs);
  platform::SetConsoleColour(kCommentColour);
  platform::WriteConsole(Join(" ", verdict.comment, " ", "\r\n").View());
}

// A process that runs more than one check closes what a check left open and forgets the
// result file named (ResetCheckLibrary).
void ResetResultTarget() {
  if (resultFile.open) platform::CloseWriter(resultFile);
  std::memset(static_cast<void*>(&resultFile), 0, sizeof resultFile);
  protocols::ForgetNativeCommandLine();
}

[[noreturn]] void ReportNatively(const Verdict& verdict) {
  const bool failure = verdict.kind == VerdictKind::CheckerFailure;
  const Text& resultFileName = protocols::NativeResultFileNamed().shownName;
  if (!failure && !resultFileName.Empty()) {
    if (WriteResultFile(verdict)) EndRun(verdict, 0);
    // Whatever was created stays; the console tells what went wrong instead of the verdict.
    const Verdict lost = CheckerFailureVerdict(ResultFileFailure(resultFileName.View()));
    ShowConsoleLine(lost);
    EndRun(lost, VerdictCheckerError);
  }
  ShowConsoleLine(verdict);
  EndRun(verdict, failure ? VerdictCheckerError : static_cast<std::uint8_t>(verdict.code));
}

}  // namespace

constinit const Reporter NativeReporter{ReportNatively, ResetResultTarget};

const Protocol NativeProtocol{InitCheckLibrary, NativeReporter};

void InitCheckLibrary() {
  if (!ReporterChosen()) UseReporter(NativeReporter);
  protocols::TakeNativeCommandLine();
}

}  // namespace checklib
