// The strict reader's reals, as a jury file gives them (its integers, blanks and line ends
// are covered end to end by the input validator's table, judges/kattis/input_validator/).
#include <gtest/gtest.h>

#include <string>

#include "checklib/extended_text.h"
#include "checklib/strict_reader.h"
#include "platform/process_exit.h"
#include "harness/child_run.h"
#include "tests/support/temp_dir.h"

namespace checklib {
namespace {

constexpr int kFault = 43;

struct RealCase {
  const char* file;
  const char* value;    // what is read, the only number of the first line
  const char* message;  // empty: the file is valid
};

constexpr char kExpected[] = "expected a real t from -1 to 1, with at most this many digits after the point: 3, found ";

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
};

TEST(StrictReader, ReadsRealsInTheirFormAndRange) {
  testing_support::TempDir dir;
  for (const RealCase& row : kRealCases) {
    testing_support::ChildOptions options({"validator"});
    options.standardInput = dir.Write("test.txt", row.file);
    const testing_support::ChildOutcome outcome = testing_support::RunInChild(options, [&row] {
      StrictOpenStandardInput(kFault);
      const Extended value = StrictReal("-1", "1", 3, "t");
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
      EXPECT_EQ(outcome.standardOutput, "line 1: " + std::string(kExpected) + message + "\n") << row.file;
    }
  }
}

TEST(StrictReader, NamesTheLineOfTheFault) {
  testing_support::TempDir dir;
  testing_support::ChildOptions options({"validator"});
  options.standardInput = dir.Write("test.txt", "0.25\n-0.125\n7\n");
  const testing_support::ChildOutcome outcome = testing_support::RunInChild(options, [] {
    StrictOpenStandardInput(kFault);
    for (;;) {
      StrictReal("-1", "1", 3, "t");
      StrictEndOfLine();
    }
  });
  EXPECT_EQ(outcome.exitCode, kFault);
  EXPECT_EQ(outcome.standardOutput, "line 3: " + std::string(kExpected) + "7\n");
}

}  // namespace
}  // namespace checklib
