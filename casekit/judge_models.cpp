#include "casekit/judge_models.h"

#include <stdexcept>
#include <vector>

#include "casekit/judge_rules.h"

namespace testing_support {
namespace {

std::string FirstLineOf(const std::string& bytes) { return bytes.substr(0, bytes.find('\n')); }

// The lines as a script reading a file line by line gets them, each with its line feed.
std::vector<std::string> LinesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = bytes.find('\n', at);
    const std::size_t next = end == std::string::npos ? bytes.size() : end + 1;
    lines.push_back(bytes.substr(at, next - at));
    at = next;
  }
  return lines;
}

// Blanks, tabs, line ends, NUL and vertical tabs off both ends, as a PHP script trims.
std::string Trimmed(const std::string& text) {
  constexpr const char* kTrimmed = " \t\n\r\v";
  const auto blank = [&](char c) { return c == '\0' || std::string_view(kTrimmed).find(c) != std::string_view::npos; };
  std::size_t begin = 0, end = text.size();
  while (begin < end && blank(text[begin])) ++begin;
  while (end > begin && blank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

std::string FeedbackFile(const RunTrace& run, const std::string& name) {
  const auto found = run.feedback.find(name);
  return found == run.feedback.end() ? std::string() : found->second;
}

}  // namespace

const char* RecordedName(Recorded recorded) {
  switch (recorded) {
    case Recorded::Accepted: return "accepted";
    case Recorded::WrongAnswer: return "wrong answer";
    case Recorded::PresentationError: return "presentation error";
    case Recorded::JudgeError: return "judge error";
    case Recorded::RuntimeError: return "runtime error";
  }
  return "?";
}

// Kattis format: 42 and 43 are the only verdicts; anything else (a signal too) is the judge's
// error, for DOMjudge a compare error that disables the problem's validator. DOMjudge files a
// 43 on an empty team output as no-output, a rejection of its own name. The team sees
// teammessage.txt alone; staff see judgemessage.txt, then judgeerror.txt, standard output and
// standard error (DOMjudge's order); files are read as UTF-8 with replacement.
JudgeRecord KattisRecord(const RunTrace& run) {
  JudgeRecord record;
  const int exit = run.outcome.signal != 0 ? -1 : run.outcome.exitCode;
  record.verdict = exit == 42 ? Recorded::Accepted : exit == 43 ? Recorded::WrongAnswer : Recorded::JudgeError;
  record.answer = exit == 42                              ? "correct"
                  : exit == 43 && run.teamOutput.empty() ? "wrong-answer (DOMjudge: no-output)"
                  : exit == 43                           ? "wrong-answer"
                                                         : "compare-error (validator disabled)";
  record.team = FeedbackFile(run, "teammessage.txt");
  record.staff = FeedbackFile(run, "judgemessage.txt") + FeedbackFile(run, "judgeerror.txt") +
                 run.outcome.standardOutput + run.outcome.standardError;
  record.reasonRead = record.staff;
  return record;
}

// CMS: a non-zero exit or a signal fails the evaluation (retried, then "Cannot evaluate" for
// the admins; standard error is never read). Exit 0: the first line of standard output is
// the score, the first of standard error the contestant's message, which fails the
// evaluation too when it holds a character CMS refuses or is not UTF-8.
JudgeRecord CmsRecord(const RunTrace& run) {
  JudgeRecord record;
  record.answer = "Cannot evaluate (please check)";
  if (run.outcome.signal != 0 || run.outcome.exitCode != 0) return record;
  const std::string score = FirstLineOf(run.outcome.standardOutput);
  const std::string message = FirstLineOf(run.outcome.standardError);
  if (!ValidUtf8(message)) {
    record.storable = false;
    return record;
  }
  for (const char32_t c : DecodeUtf8(message))
    if (CmsRefuses(c)) {
      record.storable = false;
      return record;
    }
  if (score != "1.0" && score != "0.0") return record;
  record.verdict = score == "1.0" ? Recorded::Accepted : Recorded::WrongAnswer;
  record.answer = score == "1.0" ? "Correct" : "Not correct";
  record.team = message;
  record.reasonRead = message;
  return record;
}

namespace {

// ejudge's comment: control bytes become blanks, trailing blanks go, `"&<>` become '?'. Then,
// with ejudge's charset UTF-8 (its default), a comment over 128 bytes keeps what lies before
// byte 120 (stepping back to a character's first byte) and gets "..."; with any other charset,
// one over 64 bytes keeps its first 60, whatever they end in, and gets "...".
std::string EjudgeCommentIn(const std::string& checkerOutput, bool utf8) {
  std::string comment = checkerOutput;
  for (char& c : comment)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  while (!comment.empty() && comment.back() == ' ') comment.pop_back();
  for (char& c : comment)
    if (c == '"' || c == '&' || c == '<' || c == '>') c = '?';
  if (utf8 && comment.size() > 128) {
    std::size_t cut = 120;
    while (cut > 0 && (static_cast<unsigned char>(comment[cut]) & 0xC0) == 0x80) --cut;
    comment = comment.substr(0, cut) + "...";
  }
  if (!utf8 && comment.size() > 64) comment = comment.substr(0, 60) + "...";
  return comment;
}

}  // namespace

std::string EjudgeComment(const std::string& checkerOutput) { return EjudgeCommentIn(checkerOutput, true); }
std::string EjudgeCommentOutsideUtf8(const std::string& checkerOutput) { return EjudgeCommentIn(checkerOutput, false); }

// ejudge: 0 OK, 4 and 2 presentation error, 5 and 1 wrong answer; any other exit, a signal or
// a timeout is "Check failed" for staff. Standard output and error make one report; the
// comment a contestant may see is made from it for the three verdicts only.
JudgeRecord EjudgeRecord(const RunTrace& run) {
  JudgeRecord record;
  const std::string report = run.outcome.standardOutput + run.outcome.standardError;
  record.staff = report;
  const int exit = run.outcome.signal != 0 ? -1 : run.outcome.exitCode;
  switch (exit) {
    case 0: record.verdict = Recorded::Accepted, record.answer = "OK"; break;
    case 2:
    case 4: record.verdict = Recorded::PresentationError, record.answer = "Presentation error"; break;
    case 1:
    case 5: record.verdict = Recorded::WrongAnswer, record.answer = "Wrong answer"; break;
    default:
      record.answer = "Check failed";
      record.reasonRead = report;
      return record;
  }
  record.team = EjudgeComment(report);
  record.storable = ValidUtf8(record.team);
  // The contestant's view of the comment is cut near 120 bytes.
  record.reasonRead = record.team.substr(0, 120);
  return record;
}

std::string Unchanged(const std::string& text) { return text; }

// BOCA's escaping of a text it stores: HTML entities for & < > " ' `, then a backslash
// before every backslash, quote and NUL left.
std::string BocaEscaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      case '`': escaped += "&#96;"; break;
      case '\\': escaped += "\\\\"; break;
      case '\0': escaped += "\\0"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

// BOCA: the compare program writes standard output and error into one file. Its last line,
// trimmed, cut to 200 bytes, escaped, behind "(YES)", "(Wrong answer)" or "(Presentation
// error)" and cut to 200 bytes again, is the answer text, stored in a UTF-8 database (a cut
// inside a character fails the update: the run stays claimed). Every other line goes to the
// run's allerr for staff. Exit 4 yes, 5 presentation error, 6 wrong answer; any other exit
// is the team's runtime error, its text the last line of the team's own output.
JudgeRecord BocaRecord(const RunTrace& run) {
  JudgeRecord record;
  const std::vector<std::string> lines = LinesOf(run.outcome.standardOutput + run.outcome.standardError);
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) record.staff += lines[i];
  const std::string last = lines.empty() ? std::string() : BocaEscaped(Trimmed(lines.back()).substr(0, 200));
  const int exit = run.outcome.signal != 0 ? -1 : run.outcome.exitCode;
  std::string prefix;
  switch (exit) {
    case 4: record.verdict = Recorded::Accepted, record.team = "YES", prefix = "(YES)"; break;
    case 5:
      record.verdict = Recorded::PresentationError, record.team = "NO - Presentation error";
      prefix = "(Presentation error)";
      break;
    case 6: record.verdict = Recorded::WrongAnswer, record.team = "NO - Wrong answer", prefix = "(Wrong answer)"; break;
    default: {
      record.verdict = Recorded::RuntimeError;
      record.team = "NO - Runtime error";
      const std::vector<std::string> teamLines = LinesOf(run.teamOutput);
      const std::string teamLast = teamLines.empty() ? std::string() : Trimmed(teamLines.back()).substr(0, 100);
      record.answer = ("(probably runtime error - unusual code: 7) " + teamLast).substr(0, 200);
      record.reasonRead = record.staff;
      return record;
    }
  }
  record.answer = (prefix + last).substr(0, 200);
  record.storable = ValidUtf8(record.answer);
  record.reasonRead = record.answer;
  return record;
}

}  // namespace testing_support
