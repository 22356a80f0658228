#include "platform/write_all.h"
#include "protocols/feedback_folder.h"
#include "protocols/judge_text.h"
#include "protocols/messages.h"
#include "protocols/protocol_run.h"

namespace protocols {
namespace {

using checklib::Text;
using checklib::Verdict;
using checklib::VerdictKind;

// The description, and the comment behind a blank when there is one; the comment alone
// where the judge names the verdict itself.
JudgeLine MessageLine(const Verdict& verdict, const LineLimit& limit, bool commentAlone = false) {
  JudgeLine line{};
  if (commentAlone && !verdict.comment.Empty()) {
    AppendJudgeText(line, verdict.comment.View(), limit);
    return line;
  }
  AppendJudgeText(line, verdict.description.View(), limit);
  if (!verdict.comment.Empty()) {
    AppendJudgeText(line, " ", limit);
    AppendJudgeText(line, verdict.comment.View(), limit);
  }
  return line;
}

bool WriteLine(int descriptor, std::string_view line) {
  return platform::WriteAll(descriptor, line.data(), line.size()) && platform::WriteAll(descriptor, "\n", 1);
}

// A channel the judge reads the verdict from must be written, or the verdict is lost; a
// channel that carries only the message for people may fail without changing anything,
// since the judge decides by the exit code alone.
struct StreamChannel {
  Channel channel;
  int descriptor;
};

struct FileChannel {
  Channel channel;
  const char* fileName;
};

// The feedback folder's files carry the verdict: the judge reads judgemessage.txt.
constexpr FileChannel kFileChannels[] = {
    {JudgeMessageFile, "judgemessage.txt"},
    {JudgeErrorFile, "judgeerror.txt"},
};
// Standard output and error carry only messages: the score line is written on its own.
constexpr StreamChannel kStreamChannels[] = {
    {StandardOutput, platform::kStandardOutput},
    {StandardError, platform::kStandardError},
};

// Writes the line on every channel of the set, all of them even after a failure; false when
// a file channel failed, with `failure` telling the first. A failing stream is let go.
bool Deliver(std::uint8_t channels, std::string_view line, Text& failure) {
  bool delivered = true;
  for (const FileChannel& file : kFileChannels) {
    if ((channels & file.channel) == 0) continue;
    Text fileFailure;
    const bool written = WriteFeedbackFile(file.fileName, line, fileFailure);
    if (!written && delivered) failure = fileFailure;
    delivered = delivered && written;
  }
  for (const StreamChannel& stream : kStreamChannels)
    if ((channels & stream.channel) != 0) (void)WriteLine(stream.descriptor, line);
  return delivered;
}

// A checker failure on the judge-error channels. Where the judge takes the last line as the
// answer and keeps the lines before it for staff, the failure's own line goes first, whole,
// and the line that tells whose fault it is goes last.
void DeliverFailure(const MessageRoute& route, const Verdict& failure) {
  const bool lastLineBehind = !route.failureLastLine.russian.empty();
  Text ignored;
  (void)Deliver(route.judgeError, MessageLine(failure, lastLineBehind ? kWholeLine : route.limit).View(), ignored);
  if (!lastLineBehind) return;
  JudgeLine last{};
  AppendJudgeText(last, route.failureLastLine.View(), route.limit);
  (void)Deliver(route.judgeError, last.View(), ignored);
}

}  // namespace

void ReportWith(const ProtocolTable& table, const Verdict& verdict) {
  const MessageRoute& route = table.message;
  if (verdict.kind == VerdictKind::CheckerFailure) {
    DeliverFailure(route, verdict);
    checklib::EndRun(verdict, table.exits.judgeError);
  }

  Text failure;
  bool delivered = true;
  if (!table.score.accepted.empty()) {
    const std::string_view score = verdict.kind == VerdictKind::Accepted ? table.score.accepted : table.score.rejected;
    delivered = WriteLine(platform::kStandardOutput, score);
    if (!delivered) failure = messages::kStandardOutputFailure;
  }
  if (delivered) delivered = Deliver(route.verdict, MessageLine(verdict, route.limit, route.verdictNamedByJudge).View(), failure);
  if (delivered) checklib::EndRun(verdict, ExitCodeOf(table.exits, verdict.kind));

  // The judging system would not see the verdict as given: its judge error, never a verdict.
  const Verdict lost = checklib::CheckerFailureVerdict(failure);
  DeliverFailure(route, lost);
  checklib::EndRun(lost, table.exits.judgeError);
}

}  // namespace protocols
