#pragma once
// What each judging system records from a checker's run, modelled from how each one reads a
// checker (docs/judges.md has the judges' files and lines): which exit codes are verdicts
// and which its own error, which channel and line becomes the message, how it cuts and
// escapes that line and what it puts before it, and who sees what. Written from the judges'
// behaviour, not from the checker's code: a protocol row that drifts from its judge fails
// here even when its own bytes are as expected.
#include <map>
#include <string>

#include "casekit/judge_run.h"

namespace testing_support {

// The verdict as the judge files it.
enum class Recorded {
  Accepted,
  WrongAnswer,
  PresentationError,
  JudgeError,    // the judge's own error for staff: nothing charged to the team
  RuntimeError,  // BOCA: a compare program's failure filed as the team's runtime error
};

const char* RecordedName(Recorded recorded);

struct JudgeRecord {
  Recorded verdict = Recorded::JudgeError;
  std::string answer;  // the judge's own words for the verdict, as stored
  std::string team;    // the text the team may see with it ("" for none)
  std::string staff;   // the text the judge keeps for staff
  // Where a person reads the checker's reason: for a verdict, the team's text (a Kattis-format
  // judge shows the team none: the judges' message); for the judge's error, the staff's.
  // Empty where the judge keeps no text of the checker's (CMS's failed evaluation).
  std::string reasonRead;
  bool storable = true;  // false: the judge fails to store it (run left claimed, retried)
};

// What the run left behind: its exit code and bytes, and the feedback folder's files.
struct RunTrace {
  JudgeOutcome outcome;
  std::map<std::string, std::string> feedback;  // file name -> bytes (Kattis format)
  std::string teamOutput;                       // the team's output, as BOCA reads it
};

// One model per judge: kattis (problemtools and DOMjudge alike), cms, ejudge, boca.
using JudgeModel = JudgeRecord (*)(const RunTrace& run);

JudgeRecord KattisRecord(const RunTrace& run);
JudgeRecord CmsRecord(const RunTrace& run);
JudgeRecord EjudgeRecord(const RunTrace& run);
JudgeRecord BocaRecord(const RunTrace& run);

// A text as the judge shows it where it shows the checker's message: ejudge's comment
// treatment, BOCA's escaping; unchanged elsewhere.
std::string EjudgeComment(const std::string& checkerOutput);
// The comment of an ejudge built with another charset than UTF-8 (configure's
// --enable-charset): cut at byte 60, inside a character or not.
std::string EjudgeCommentOutsideUtf8(const std::string& checkerOutput);
std::string BocaEscaped(const std::string& text);
std::string Unchanged(const std::string& text);

}  // namespace testing_support
