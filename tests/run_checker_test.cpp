#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "checklib/char_stream.h"
#include "checklib/check_stream.h"
#include "checklib/command_line_setup.h"
#include "checklib/native_protocol.h"
#include "checklib/finish.h"
#include "checklib/numbers.h"
#include "checklib/run_checker.h"
#include "harness/child_run.h"
#include "casekit/temp_dir.h"

namespace checklib {
namespace {

using testing_support::ChildOutcome;
using testing_support::Cp866;
using testing_support::RunInChild;
using testing_support::TempDir;

// RunChecker with the child's own command line, as main would call it.
ChildOutcome RunWith(const std::vector<std::string>& commandLine, const std::string& folder, VerifyRoutine verify,
                     const Protocol& protocol = NativeProtocol) {
  return RunInChild({commandLine, folder}, [&] {
    std::vector<char*> argv;
    for (const std::string& argument : commandLine) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    RunChecker(static_cast<int>(commandLine.size()), argv.data(), verify, protocol);
  });
}

// Reads one integer from each file and accepts when output = input + answer.
void VerifySum() {
  const std::int32_t input = ReadInt32(inputFile);
  const std::int32_t output = ReadInt32(outputFile);
  const std::int32_t answer = ReadInt32(answerFile);
  Finish(output == input + answer ? VerdictOk : VerdictWrongAnswer, Text());
}

TEST(RunChecker, StartsTheNativeProtocolAndRunsTheVerification) {
  TempDir dir;
  dir.Write("in", "2");
  dir.Write("out", "5 ");
  dir.Write("ans", "3");
  const ChildOutcome accepted = RunWith({"chk", "in", "out", "ans"}, dir.path(), VerifySum);
  EXPECT_EQ(accepted.exitCode, 0);
  EXPECT_EQ(accepted.console, "ok  \r\n");
  const ChildOutcome usage = RunWith({"chk", "in"}, dir.path(), VerifySum);
  EXPECT_EQ(usage.exitCode, 5);
  EXPECT_TRUE(usage.console.starts_with(Cp866("ОШИБКА Тестирующая программа"))) << usage.console;
}

// A judge machine's wrong CHECKLIB_LANG is its fault, whatever the files would have made of
// the run: a missing output file, or a missing input, must not decide first.
TEST(RunChecker, AnUnknownLanguageDecidesBeforeAnyVerdictOfTheFiles) {
  TempDir dir;
  dir.Write("in", "2");
  const struct {
    const char* what;
    std::vector<std::string> commandLine;
  } runs[] = {
      {"missing output", {"chk", "in", "none", "ans"}},
      {"missing output, result file named", {"chk", "in", "none", "ans", "res"}},
      {"missing input", {"chk", "none", "none", "ans", "res"}},
  };
  for (const auto& r : runs) {
    SCOPED_TRACE(r.what);
    testing_support::ChildOptions options{r.commandLine, dir.path()};
    options.environment.push_back("CHECKLIB_LANG=EN");
#if defined(_WIN32)
    _putenv_s("CHECKLIB_LANG", "EN");  // there the child inherits this process's environment
#endif
    const ChildOutcome outcome = RunInChild(options, [&] {
      std::vector<char*> argv;
      for (const std::string& argument : r.commandLine) argv.push_back(const_cast<char*>(argument.c_str()));
      argv.push_back(nullptr);
      RunChecker(static_cast<int>(r.commandLine.size()), argv.data(), VerifySum);
    });
#if defined(_WIN32)
    _putenv_s("CHECKLIB_LANG", "");
#endif
    EXPECT_EQ(outcome.exitCode, 5);
    EXPECT_EQ(outcome.console, Cp866("ОШИБКА Неизвестный язык в CHECKLIB_LANG: \"EN\" (ожидалось en или ru) \r\n"));
    EXPECT_FALSE(testing_support::FileExists(dir.File("res")));
  }
}

TEST(RunChecker, AVerificationThatReturnsIsACheckerFailure) {
  TempDir dir;
  dir.Write("in", "");
  dir.Write("out", "");
  const ChildOutcome outcome = RunWith({"chk", "in", "out", "ans", "res"}, dir.path(), [] {});
  EXPECT_EQ(outcome.exitCode, 5);
  EXPECT_EQ(outcome.console, Cp866("ОШИБКА Проверка закончилась без вердикта \r\n"));
  EXPECT_FALSE(testing_support::FileExists(dir.File("res")));
}

// A protocol of another judging system: the answer first, then the output, then the input;
// its verdict is the exit code 40 + kind, with the comment on the console.
void StartReversed() {
  OpenStream(answerFile, Argument(1), RoleAnswer);
  OpenStream(outputFile, Argument(2), RoleOutput);
  OpenStream(inputFile, Argument(3), RoleInput);
}

[[noreturn]] void ReportAsExitCode(const Verdict& verdict) {
  const Text line = Join(verdict.comment, "\n");
  [[maybe_unused]] const ssize_t written = write(2, line.View().data(), line.Size());
  EndRun(verdict, static_cast<std::uint8_t>(40 + static_cast<int>(verdict.kind)));
}

TEST(RunChecker, AProtocolBringsItsOwnCommandLineAndReporter) {
  TempDir dir;
  dir.Write("in", "2");
  dir.Write("out", "6");
  dir.Write("ans", "3");
  const Protocol reversed{StartReversed, {ReportAsExitCode}};
  const ChildOutcome wrong = RunWith({"chk", "ans", "out", "in"}, dir.path(), VerifySum, reversed);
  EXPECT_EQ(wrong.exitCode, 41);
  dir.Write("out", "5 x");
  const ChildOutcome trailing = RunWith({"chk", "ans", "out", "in"}, dir.path(), VerifySum, reversed);
  EXPECT_EQ(trailing.exitCode, 42);
  EXPECT_EQ(trailing.console, Cp866("Лишняя информация в выходном файле\n"));
}

}  // namespace
}  // namespace checklib
