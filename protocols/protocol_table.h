#pragma once
// Each judging system's protocol as data, side by side: where its command line names the
// files, which exit code each verdict gets, and where the message goes.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "checklib/verdict.h"
#include "protocols/messages.h"

namespace protocols {

// Argument positions; 0: not on the command line. An output at 0 comes from standard input,
// an answer at a position beyond the arguments given reads as an empty stream.
struct ArgumentLayout {
  int fewest;
  int most;
  int input;
  int output;
  int answer;
  int feedbackFolder;
  int firstFlag;  // the judge's extra arguments from here on (0: none); lang= is read
  std::string_view usage;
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
  std::size_t mostCharacters;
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
};

inline constexpr int kAnyCount = std::numeric_limits<int>::max();
inline constexpr std::size_t kWholeLine = std::numeric_limits<std::size_t>::max();

// Argument counts (fewest, most), then the positions of input, output, answer, feedback folder
// and the first flag (the Kattis format passes validator_flags behind the feedback folder).
inline constexpr ArgumentLayout kKattisArguments{3, kAnyCount, 1, 0, 2, 3, 4, messages::kKattisUsage};
inline constexpr ArgumentLayout kCmsArguments   {3, 3,         1, 3, 2, 0, 0, messages::kCmsUsage};
inline constexpr ArgumentLayout kEjudgeArguments{2, 3,         1, 2, 3, 0, 0, messages::kEjudgeUsage};
inline constexpr ArgumentLayout kBocaArguments  {3, 3,         3, 1, 2, 0, 0, messages::kBocaUsage};

// Exit codes: accepted, wrong answer, presentation error, partial, judge error.
inline constexpr ExitCodes kKattisExits{42, 43, 43, 43, 1};
inline constexpr ExitCodes kCmsExits   { 0,  0,  0,  0, 1};
inline constexpr ExitCodes kEjudgeExits{ 0,  5,  4,  5, 6};
inline constexpr ExitCodes kBocaExits  { 4,  6,  5,  6, 43};

inline constexpr std::uint8_t kKattisJudgeError = JudgeMessageFile | JudgeErrorFile | StandardError;

// Message channels of a verdict and of a judge error, and the longest message in characters.
inline constexpr MessageRoute kKattisMessage{JudgeMessageFile, kKattisJudgeError, kWholeLine};
inline constexpr MessageRoute kCmsMessage   {StandardError,    StandardError,     kWholeLine};
inline constexpr MessageRoute kEjudgeMessage{StandardError,    StandardError,     kWholeLine};
inline constexpr MessageRoute kBocaMessage  {StandardOutput,   StandardOutput,    200};

inline constexpr ProtocolTable kKattis{kKattisArguments, kKattisExits, kKattisMessage, {}};
inline constexpr ProtocolTable kCms{kCmsArguments, kCmsExits, kCmsMessage, {"1.0", "0.0"}};
inline constexpr ProtocolTable kEjudge{kEjudgeArguments, kEjudgeExits, kEjudgeMessage, {}};
inline constexpr ProtocolTable kBoca{kBocaArguments, kBocaExits, kBocaMessage, {}};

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
