#pragma once
// Each judging system's protocol as data, side by side: where its command line names the
// files, which exit code each verdict gets, and where the message goes.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "checklib/verdict.h"
#include "protocols/judge_text.h"
#include "protocols/messages.h"

namespace protocols {

inline constexpr int kAnyCount = std::numeric_limits<int>::max();
// An answer's position for a form that passes none: it reads as an empty stream.
inline constexpr int kNoAnswer = kAnyCount;

// What the argument at a form's telling position must be for the form to apply.
enum class ArgumentShape : std::uint8_t {
  Any,     // the count alone tells the form
  Folder,  // an existing folder
  Word,    // one of the form's words, exactly
};

// One command line a judge builds, where its settings change the arguments behind the
// usual ones: the count, and where that alone does not tell two forms apart, the position
// and shape of an argument that does. The first form that fits is the judge's.
struct ArgumentForm {
  int count;
  int answer;
  int telling;  // the position whose shape tells, 0 for Any
  ArgumentShape shape;
  std::span<const std::string_view> words;
};

// Argument positions; 0: not on the command line. An output at 0 comes from standard input,
// an answer at a position beyond the arguments given reads as an empty stream.
struct ArgumentLayout {
  int fewest;
  int most;
  int input;
  int output;
  int answer;  // 0 where the forms say
  int feedbackFolder;
  int firstFlag;  // the judge's extra arguments from here on (0: none); lang= is read
  std::string_view usage;
  // Where not empty, a command line must be one of these (the answer then where its form
  // says), or it gets the usage text.
  std::span<const ArgumentForm> forms = {};
};

struct ExitCodes {
  std::uint8_t accepted;
  std::uint8_t wrongAnswer;
  std::uint8_t presentationError;
  std::uint8_t partial;
  std::uint8_t judgeError;
};

// Places a message line can go; a protocol names a set of them.
enum Channel : std::uint8_t {
  StandardOutput = 1,
  StandardError = 2,
  JudgeMessageFile = 4,  // <feedback folder>judgemessage.txt
  JudgeErrorFile = 8,    // <feedback folder>judgeerror.txt
};

struct MessageRoute {
  std::uint8_t verdict;     // the channels of an accepted, rejected or partial answer
  std::uint8_t judgeError;  // the channels of a checker failure
  LineLimit limit;          // of the line the judge takes the verdict's text from (judge_text.h)
  // For a judge that takes only the last line as the verdict's text and keeps the others for
  // staff: a checker failure's own line goes before, this line last. Empty: none.
  checklib::Said failureLastLine;
  // A judge that names the verdict itself and shows only the start of the line (ejudge cuts
  // the comment near 120 bytes): a verdict's line is its comment alone, when it has one, so
  // that the reason comes first. A checker failure's line keeps its description.
  bool verdictNamedByJudge;
};

// The first line of standard output for a verdict (a score), empty for none.
struct ScoreLine {
  std::string_view accepted;
  std::string_view rejected;
};

struct ProtocolTable {
  ArgumentLayout arguments;
  ExitCodes exits;
  MessageRoute message;
  ScoreLine score;
  // Whether a run may choose the language (CHECKLIB_LANG, lang=). A judge whose checker sees
  // the environment of the whole machine, the same for every task, passes no choice of a
  // run's: its checker speaks the language it was built with.
  bool readsRunTimeChoices;
};

// BOCA stores the last line trimmed, cut to 200 bytes, HTML-escaped with backslashes added,
// behind a prefix of which "(Presentation error)" is the longest (20 bytes), cut to 200 bytes
// again, in a UTF-8 database: a line that fits the 180 bytes left once escaped is never cut.
inline constexpr StoredAs kBocaEscapes[] = {{'&', 5}, {'<', 4}, {'>', 4}, {'"', 6}, {'\'', 5}, {'`', 5}, {'\\', 2}};
inline constexpr std::size_t kBocaLongestPrefix = sizeof "(Presentation error)" - 1;
inline constexpr LineLimit kBocaLine{200 - kBocaLongestPrefix, kBocaEscapes};

// CMS's BatchAndOutput task type tells the checker how the test was judged, by a fourth
// argument (cms/grading/tasktypes/BatchAndOutput.py); Batch and OutputOnly pass three.
inline constexpr std::string_view kCmsTestKinds[] = {"batch", "outputonly"};
inline constexpr ArgumentForm kCmsForms[] = {
    {3, 2, 0, ArgumentShape::Any, {}},
    {4, 2, 4, ArgumentShape::Word, kCmsTestKinds},
};

// ejudge adds, behind input and output, the answer (use_corr), an info file (use_info) and
// an archive folder and a working folder (use_tgz), in this order (lib/run_common.c). Four
// arguments are use_tgz alone where the third is a folder, else answer and info file; a
// third argument that is a file is taken as the answer, which it is unless the problem sets
// use_info without use_corr (nothing tells an info file from an answer file).
inline constexpr ArgumentForm kEjudgeForms[] = {
    {2, kNoAnswer, 0, ArgumentShape::Any, {}},     // none of the three
    {3, 3, 0, ArgumentShape::Any, {}},             // use_corr (or use_info alone)
    {4, kNoAnswer, 3, ArgumentShape::Folder, {}},  // use_tgz alone: a folder is never the answer
    {4, 3, 0, ArgumentShape::Any, {}},             // use_corr, use_info
    {5, 3, 0, ArgumentShape::Any, {}},             // use_corr, use_tgz (or use_info, use_tgz)
    {6, 3, 0, ArgumentShape::Any, {}},             // all three
};

// Argument counts (fewest, most), then the positions of input, output, answer, feedback folder
// and the first flag (the Kattis format passes validator_flags behind the feedback folder),
// the usage text, the forms.
inline constexpr ArgumentLayout kKattisArguments{3, kAnyCount, 1, 0, 2, 3, 4, messages::kKattisUsage};
inline constexpr ArgumentLayout kCmsArguments   {3, 4,         1, 3, 0, 0, 0, messages::kCmsUsage, kCmsForms};
inline constexpr ArgumentLayout kEjudgeArguments{2, 6,         1, 2, 0, 0, 0, messages::kEjudgeUsage, kEjudgeForms};
inline constexpr ArgumentLayout kBocaArguments  {3, 3,         3, 1, 2, 0, 0, messages::kBocaUsage};

// A form outside the counts would never be reached: the counts are checked first.
constexpr bool FormsWithinCounts(const ArgumentLayout& layout) {
  for (const ArgumentForm& form : layout.forms)
    if (form.count < layout.fewest || form.count > layout.most) return false;
  return true;
}
static_assert(FormsWithinCounts(kCmsArguments) && FormsWithinCounts(kEjudgeArguments));

// Exit codes: accepted, wrong answer, presentation error, partial, judge error.
inline constexpr ExitCodes kKattisExits{42, 43, 43, 43, 1};
inline constexpr ExitCodes kCmsExits   { 0,  0,  0,  0, 1};
inline constexpr ExitCodes kEjudgeExits{ 0,  5,  4,  5, 6};
inline constexpr ExitCodes kBocaExits  { 4,  6,  5,  6, 43};

inline constexpr std::uint8_t kKattisJudgeError = JudgeMessageFile | JudgeErrorFile | StandardError;

// Message channels of a verdict and of a judge error, the longest line, the last line behind
// a checker failure's, whether the verdict's line is the comment alone.
inline constexpr MessageRoute kKattisMessage{JudgeMessageFile, kKattisJudgeError, kWholeLine, {}, false};
inline constexpr MessageRoute kCmsMessage   {StandardError,    StandardError,     kWholeLine, {}, false};
inline constexpr MessageRoute kEjudgeMessage{StandardError,    StandardError,     kWholeLine, {}, true};
inline constexpr MessageRoute kBocaMessage  {StandardOutput,   StandardOutput,    kBocaLine,
                                             messages::kNotTheTeamsFault, false};

// Arguments, exits, message, score line, whether a run may choose the language.
inline constexpr ProtocolTable kKattis{kKattisArguments, kKattisExits, kKattisMessage, {}, true};
inline constexpr ProtocolTable kCms{kCmsArguments, kCmsExits, kCmsMessage, {"1.0", "0.0"}, false};
inline constexpr ProtocolTable kEjudge{kEjudgeArguments, kEjudgeExits, kEjudgeMessage, {}, true};
inline constexpr ProtocolTable kBoca{kBocaArguments, kBocaExits, kBocaMessage, {}, true};

constexpr std::uint8_t ExitCodeOf(const ExitCodes& exits, checklib::VerdictKind kind) {
  switch (kind) {
    case checklib::VerdictKind::Accepted: return exits.accepted;
    case checklib::VerdictKind::WrongAnswer: return exits.wrongAnswer;
    case checklib::VerdictKind::PresentationError: return exits.presentationError;
    case checklib::VerdictKind::Partial: return exits.partial;
    case checklib::VerdictKind::CheckerFailure: break;
  }
  return exits.judgeError;
}

}  // namespace protocols
