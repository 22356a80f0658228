// Checks run one after another in one process (as the fuzz harness runs them) give what
// separate processes give: nothing of one check's test, answer, streams, result file
// target, console or captured console line reaches the next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checker/verify_answer.h"
#include "checklib/char_stream.h"
#include "checklib/check_stream.h"
#include "checklib/command_line_setup.h"
#include "checklib/finish.h"
#include "checklib/native_protocol.h"
#include "harness/child_run.h"
#include "harness/in_process_run.h"
#include "platform/command_line.h"
#include "platform/console_name_breaks.h"
#include "casekit/temp_dir.h"

namespace {

using testing_support::Cp866;

struct Check {
  const char* what;
  const char* input;
  const char* output;
  bool withResultFile;
  int exitCode;
  std::string console;  // UTF-8
  std::string result;   // UTF-8; empty: none written
};

TEST(ConsecutiveChecks, GiveWhatSeparateProcessesGive) {
  const std::string square = "2 4 0 0 10 0 10 10 0 10\n";
  const std::string wrongEnd = "WA Неверный ответ Точка 1 Разреза 1 не лежит на многоугольнике \r\n";
  const Check checks[] = {
      {"a valid cut", square.c_str(), "0 5 10 5", false, 0, "ok  \r\n", ""},
      // The end edges found for the valid cut must not make this end pass.
      {"an end inside the square", square.c_str(), "5 5 6 6", false, 1, wrongEnd, ""},
      {"accepted into a result file", square.c_str(), "0 5 10 5", true, 0, "",
       ".Result Number = 0\r\n.Result Description = ok\r\n.Check Comments = \r\n"},
      {"no result file named", square.c_str(), "5 5 6 6", false, 1, wrongEnd, ""},
      // A checker failure ends with its streams open.
      {"an empty test", "", "0 5 10 5", false, 5, "ОШИБКА Неожиданный конец файла, ожидалось целое число (in) \r\n", ""},
      {"after the failure", square.c_str(), "5 5 6 6", false, 1, wrongEnd, ""},
      {"polygon of the earlier test not kept", "2 0\n", "15 0 0 15", false, 1, wrongEnd, ""},
  };
  setenv("LC_ALL", "C", 1);  // code page 866 bytes unchanged on the console
  testing_support::TempDir dir;
  for (const Check& check : checks) {
    SCOPED_TRACE(check.what);
    dir.Write("in", check.input);
    dir.Write("out", check.output);
    std::remove(dir.File("res").c_str());
    std::vector<std::string> commandLine{"checker", "in", "out", "in"};
    if (check.withResultFile) commandLine.push_back("res");
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    const testing_support::InProcessOutcome outcome = testing_support::RunInProcess(commandLine, [] {
      checklib::InitCheckLibrary();
      checker::VerifyAnswer();
    }, true);
    EXPECT_EQ(outcome.exitCode, check.exitCode);
    EXPECT_EQ(outcome.console, check.console.empty() ? "" : Cp866(check.console));
    EXPECT_EQ(testing_support::FileExists(dir.File("res")), !check.result.empty());
    if (!check.result.empty()) {
      EXPECT_EQ(testing_support::ReadFileBytes(dir.File("res")), Cp866(check.result));
    }
  }
}

// A stream the next check never opens reads as one in a fresh process: at its end after its
// first character, whatever the last check left buffered in it.
TEST(ConsecutiveChecks, AStreamLeftUnopenedHoldsNothingOfTheLastCheck) {
  testing_support::TempDir dir;
  const std::string out = dir.Write("out", "first second third\n");
  std::string first, next;
  testing_support::RunInProcess({"checker"}, [&] {
    checklib::OpenStream(checklib::outputFile, out.c_str(), checklib::RoleOutput);
    first = checklib::ReadToken(checklib::outputFile, checklib::BlankChars, checklib::BlankChars).View();
  }, true);
  testing_support::RunInProcess({"checker"}, [&] {
    next = checklib::ReadToken(checklib::outputFile, checklib::BlankChars, checklib::BlankChars).View();
  }, true);
  EXPECT_EQ(first, "first");
  EXPECT_EQ(next, std::string(1, '\0')) << "the zero look-ahead of a stream never opened, and nothing after it";
}

// The native result file is the native start's: a later check that never took the native
// command line shows its verdict on the console, whichever reporter the earlier one ended with.
TEST(ConsecutiveChecks, AResultFileNamedByOneCheckIsNeverTheNextOnes) {
  setenv("LC_ALL", "C", 1);
  testing_support::TempDir dir;
  dir.Write("in", "2 4 0 0 10 0 10 10 0 10\n");
  dir.Write("out", "0 5 10 5");
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  const auto named = testing_support::RunInProcess({"checker", "in", "out", "in", "res"}, [] {
    checklib::InitCheckLibrary();
    checker::VerifyAnswer();
  }, true);
  EXPECT_EQ(named.exitCode, 0);
  ASSERT_TRUE(testing_support::FileExists(dir.File("res")));
  std::remove(dir.File("res").c_str());
  const auto next = testing_support::RunInProcess({"checker"}, [] {
    checklib::Finish(checklib::VerdictWrongAnswer, checklib::Text("x"));
  }, true);
  EXPECT_EQ(next.exitCode, 1);
  EXPECT_EQ(next.console, Cp866("WA Неверный ответ x \r\n"));
  EXPECT_FALSE(testing_support::FileExists(dir.File("res")));
}

// A wrong answer shown by the native reporter; what the console wrote for it.
std::string ConsoleOfWrongAnswer(const char* comment = "x") {
  checklib::UseReporter(checklib::NativeReporter);
  try {
    checklib::Finish(checklib::VerdictWrongAnswer, checklib::Text(comment));
  } catch (const testing_support::RunEnded& ended) {
    return ended.console;
  }
  return "the run did not end";
}

// The library's own reset, with nothing of the harness's around it, leaves no console of the
// earlier check: its locale is looked at again, and a name it showed is no longer one whose
// CR LF pair the console must keep on a terminal.
TEST(ConsecutiveChecks, TheLibrarysResetForgetsTheConsoleAndTheNamesShown) {
  const std::string_view name = "x\r\nok  fake line";
  testing_support::ResetRunState();
  {
    testing_support::EndOfProcessSeam seam;
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(ConsoleOfWrongAnswer(), Cp866("WA Неверный ответ x \r\n"));
    char shown[64];
    ASSERT_EQ(platform::ShowName(name, shown, sizeof shown), name.size());
    ASSERT_TRUE(platform::NameBreakAt(name, 1));
    setenv("LC_ALL", "C.UTF-8", 1);
    checklib::ResetCheckLibrary();
    EXPECT_FALSE(platform::NameBreakAt(name, 1));
    EXPECT_EQ(ConsoleOfWrongAnswer(), "WA Неверный ответ x \r\n");
  }
  setenv("LC_ALL", "C", 1);
  testing_support::ResetRunState();
}

// One seam over two ends of the run (as a test of the library's calls sees them): each end
// carries the console bytes of its own run alone, a shorter line after a longer one too.
TEST(ConsecutiveChecks, EachEndUnderOneSeamCarriesItsOwnConsoleLine) {
  setenv("LC_ALL", "C", 1);
  testing_support::ResetRunState();
  {
    testing_support::EndOfProcessSeam seam;
    EXPECT_EQ(ConsoleOfWrongAnswer("the first"), Cp866("WA Неверный ответ the first \r\n"));
    EXPECT_EQ(ConsoleOfWrongAnswer(), Cp866("WA Неверный ответ x \r\n"));
  }
  testing_support::ResetRunState();
}

}  // namespace
