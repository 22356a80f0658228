// The strict reader's reals and its integers at the 64-bit limits, as a jury file gives them
// (the rest of its integers, blanks and line ends are covered end to end by the input
// validator's table, judges/kattis/input_validator/), and a standard input it cannot read.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "checklib/extended_text.h"
#include "checklib/protocols.h"
#include "checklib/strict_reader.h"
#include "platform/process_exit.h"
#include "harness/child_run.h"
#include "casekit/temp_dir.h"

namespace checklib {
namespace {

constexpr int kFault = 43;

struct RealCase {
  const char* file;
  const char* value;    // what is read, the only number of the first line
  const char* message;  // empty: the file is valid
  int decimals = 3;
};

std::string Expected(int decimals) {
  return "expected a real t from -1 to 1, with at most this many digits after the point: " + std::to_string(decimals) +
         ", found ";
}

const RealCase kRealCases[] = {
    {"0.5\n", "0.5", ""},
    {"-0.5\n", "-0.5", ""},
    {"1\n", "1.0", ""},
    {"-1.000\n", "-1.0", ""},
    {"0\n", "0.0", ""},
    {"1.0001\n", "", "'1.0001'"},
    {"1.5\n", "", "1.5"},
    {"-2\n", "", "-2"},
    {".5\n", "", "'.5'"},
    {"1.\n", "", "'1.'"},
    {"1e0\n", "", "'1e0'"},
    {"00.5\n", "", "'00.5'"},
    {"+0.5\n", "", "'+0.5'"},
    {"-0\n", "", "'-0'"},
    {"0,5\n", "", "'0,5'"},
    {" 0.5\n", "", "a space"},
    {"\n", "", "a line feed"},
    {"", "", "the end of the file"},
    // 40 bytes are read whole; a longer number is refused although its first 40 are a number.
    {"0.00000000000000000000000000000000000001\n", "0.00000000000000000000000000000000000001", "", 40},
    {"0.000000000000000000000000000000000000015\n", "", "'0.00000000000000000000000000000000000001'", 40},
};

TEST(StrictReader, ReadsRealsInTheirFormAndRange) {
  testing_support::TempDir dir;
  for (const RealCase& row : kRealCases) {
    testing_support::ChildOptions options({"validator"});
    options.standardInput = dir.Write("test.txt", row.file);
    const testing_support::ChildOutcome outcome = testing_support::RunInChild(options, [&row] {
      StrictOpenStandardInput(protocols::KattisInputValidator);
      const Extended value = StrictReal("-1", "1", row.decimals, "t");
      StrictEndOfLine();
      StrictEndOfFile();
      const Extended expected = ExtendedFromDecimal(row.value);
      platform::EndProcess(value < expected || expected < value ? 1 : 0);
    });
    const std::string message = std::string(row.message);
    if (message.empty()) {
      EXPECT_EQ(outcome.exitCode, 0) << row.file << outcome.standardOutput;
      EXPECT_EQ(outcome.standardOutput, "") << row.file;
    } else {
      EXPECT_EQ(outcome.exitCode, kFault) << row.file;
      EXPECT_EQ(outcome.standardOutput, "line 1: " + Expected(row.decimals) + message + "\n") << row.file;
    }
  }
}

TEST(StrictReader, NamesTheLineOfTheFault) {
  testing_support::TempDir dir;
  testing_support::ChildOptions options({"validator"});
  options.standardInput = dir.Write("test.txt", "0.25\n-0.125\n7\n");
  const testing_support::ChildOutcome outcome = testing_support::RunInChild(options, [] {
    StrictOpenStandardInput(protocols::KattisInputValidator);
    for (;;) {
      StrictReal("-1", "1", 3, "t");
      StrictEndOfLine();
    }
  });
  EXPECT_EQ(outcome.exitCode, kFault);
  EXPECT_EQ(outcome.standardOutput, "line 3: " + Expected(3) + "7\n");
}

struct IntegerCase {
  const char* file;
  const char* low;
  const char* high;
  const char* message;  // empty: the file is valid and its number is read back exactly
};

constexpr char kLowest[] = "-9223372036854775808";
constexpr char kHighest[] = "9223372036854775807";

// At the 64-bit limits and one past them, with 19 and 20 digits: a number beyond the 64-bit
// integers is no number (quoted, as malformed text is), never wrapped into range.
const IntegerCase kIntegerCases[] = {
    {"9223372036854775807\n", kLowest, kHighest, ""},
    {"-9223372036854775808\n", kLowest, kHighest, ""},
    {"-9223372036854775807\n", kLowest, kHighest, ""},
    {"9223372036854775808\n", kLowest, kHighest, "'9223372036854775808'"},
    {"-9223372036854775809\n", kLowest, kHighest, "'-9223372036854775809'"},
    {"9999999999999999999\n", kLowest, kHighest, "'9999999999999999999'"},
    {"18446744073709551617\n", kLowest, kHighest, "'18446744073709551617'"},
    {"-18446744073709551617\n", kLowest, kHighest, "'-18446744073709551617'"},
    {"10000000000000000000\n", kLowest, kHighest, "'10000000000000000000'"},
    {"1000000000000000000\n", "0", "999999999999999999", "1000000000000000000"},
    {"999999999999999999\n", "0", "999999999999999999", ""},
    {"-0\n", kLowest, kHighest, "'-0'"},
};

TEST(StrictReader, ReadsIntegersUpToTheSixtyFourBitLimits) {
  testing_support::TempDir dir;
  for (const IntegerCase& row : kIntegerCases) {
    testing_support::ChildOptions options({"validator"});
    options.standardInput = dir.Write("test.txt", row.file);
    const std::int64_t low = std::stoll(row.low), high = std::stoll(row.high);
    const testing_support::ChildOutcome outcome = testing_support::RunInChild(options, [&] {
      StrictOpenStandardInput(protocols::KattisInputValidator);
      const std::int64_t value = StrictInteger(low, high, "v");
      StrictEndOfLine();
      StrictEndOfFile();
      platform::EndProcess(std::to_string(value) + "\n" == row.file ? 0 : 1);
    });
    if (std::string(row.message).empty()) {
      EXPECT_EQ(outcome.exitCode, 0) << row.file << outcome.standardOutput;
      EXPECT_EQ(outcome.standardOutput, "") << row.file;
    } else {
      EXPECT_EQ(outcome.exitCode, kFault) << row.file;
      EXPECT_EQ(outcome.standardOutput, std::string("line 1: expected an integer v from ") + row.low + " to " +
                                            row.high + ", found " + row.message + "\n")
          << row.file;
    }
  }
}

// A standard input that is closed or a folder says nothing of the test: a judge error (exit
// 1), never the caller's "invalid test".
TEST(StrictReader, AnUnreadableStandardInputIsAJudgeError) {
  testing_support::TempDir dir;
  testing_support::ChildOptions closed({"validator"});
  closed.standardInputClosed = true;
  testing_support::ChildOptions folder({"validator"});
  folder.standardInput = dir.path();
  for (const testing_support::ChildOptions& options : {closed, folder}) {
    const testing_support::ChildOutcome outcome = testing_support::RunInChild(options, [] {
      StrictOpenStandardInput(protocols::KattisInputValidator);
      StrictInteger(1, 51, "K");
      platform::EndProcess(0);
    });
    EXPECT_EQ(outcome.exitCode, 1) << options.standardInput;
    EXPECT_EQ(outcome.standardOutput, "line 1: expected a readable standard input, found a read error\n");
  }
}

}  // namespace
}  // namespace checklib
