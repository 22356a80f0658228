/*
 * Runs Finish in child processes and checks what a verdict leaves behind: the exit code, the bytes
 * on the console and the result file. A case fills a temporary folder, calls InitCheckLibrary and
 * then Finish inside the child, and the parent compares the outcome once the child has ended.
 * Expected texts are written here in UTF-8 and turned into CP866 bytes for the comparison, except
 * for coloured output on a POSIX terminal. The last tests install a reporter of their own before
 * InitCheckLibrary, to see the verdict itself rather than its printed form.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "checklib/command_line_setup.h"
#include "checklib/native_protocol.h"
#include "checklib/finish.h"
#include "checklib/verdict.h"
#include "harness/child_run.h"
#include "platform/process_exit.h"
#include "casekit/temp_dir.h"

namespace checklib {
namespace {

using testing_support::ChildOutcome;
using testing_support::Cp866;
using testing_support::FileExists;
using testing_support::ReadFileBytes;
using testing_support::RunInChild;
using testing_support::TempDir;

// What one run left. The flag tells a result file that is absent from one that is empty, since
// result is an empty string in both cases.
struct FinishRun {
  ChildOutcome outcome;
  bool resultWritten = false;
  std::string result;
};

// InitCheckLibrary over files in a fresh folder, then Finish(code, comment).
// With onTerminal, standard error is a pseudo-terminal and the colours show.
FinishRun FinishWith(VerdictCode code, const std::string& comment, bool withResultFile,
                     const std::string& output = " \t\r\n", bool onTerminal = false) {
  TempDir dir;
  // The command line also names ans, which is not created: these verdicts do not depend on the
  // answer file being there.
  dir.Write("in", "");
  dir.Write("out", output);
  testing_support::ChildOptions options{{"chk", "in", "out", "ans"}, dir.path()};
  // The fifth argument decides where the verdict goes: with it into the file, without it onto the
  // console and into the exit code.
  if (withResultFile) options.commandLine.push_back("res");
  options.terminal = onTerminal;
  FinishRun run;
  run.outcome = RunInChild(options, [&] {
    InitCheckLibrary();
    Finish(code, Text(comment));
  });
  // Read before the return, while the folder's object still exists; the caller gets copies only.
  run.resultWritten = FileExists(dir.File("res"));
  if (run.resultWritten) run.result = ReadFileBytes(dir.File("res"));
  return run;
}

// The line on a terminal: the description in its colour, the rest in the default colour.
// The Windows console takes colours as attributes, not bytes: there the line is plain. A
// POSIX terminal under the C locale gets UTF-8.
std::string Coloured(const char* colour, const std::string& description, const std::string& rest) {
#if defined(_WIN32)
  (void)colour;
  return Cp866(description) + Cp866(rest);
#else
  return colour + description + "\x1b[0m" + rest;
#endif
}

// The whole file, three lines ended by CR LF. The number is signed decimal, so code -128 is
// written as -128 here although the exit code for it is 128.
std::string ResultFile(int number, const std::string& description, const std::string& comment) {
  return Cp866(".Result Number = " + std::to_string(number) + "\r\n.Result Description = " + description +
               "\r\n.Check Comments = " + comment + "\r\n");
}

struct VerdictCase {
  int code;
  std::string description;  // UTF-8
  const char* colour;       // on a terminal
  int finalCode;            // what the result file's first line holds
  // The low eight bits of the code, all that a POSIX exit status keeps: -1 gives 255 and -128
  // gives 128.
  int exitCode;             // without a result file
};

const char* const kLightGreen = "\x1b[92m";
// Expected only where Finish itself finds trailing output; a presentation error given by the
// caller is light red.
const char* const kLightCyan = "\x1b[96m";
const char* const kLightRed = "\x1b[91m";
const char* const kYellow = "\x1b[93m";

TEST(Finish, EveryVerdictCodeOnTheConsoleAndInTheResultFile) {
  // For partial verdicts the number behind PC is the code less 6, and 0 is left out: 7 gives PC1,
  // 127 gives PC121, -1 gives PC-7 and -128 gives PC-134. The cases stand at both ends of a signed
  // byte.
  const VerdictCase cases[] = {
      {0, "ok", kLightGreen, 0, 0},
      {1, "WA Неверный ответ", kLightRed, 1, 1},
      {2, "PE Неверный формат вывода", kLightRed, 2, 2},
      {6, "PC Частично верный ответ", kYellow, 6, 6},
      {7, "PC1 Частично верный ответ", kYellow, 7, 7},
      {127, "PC121 Частично верный ответ", kYellow, 127, 127},
      {-1, "PC-7 Частично верный ответ", kYellow, -1, 255},
      {-128, "PC-134 Частично верный ответ", kYellow, -128, 128},
  };
  for (const VerdictCase& c : cases) {
    SCOPED_TRACE(c.code);
    const FinishRun onConsole = FinishWith(static_cast<VerdictCode>(c.code), "note", false);
    EXPECT_EQ(onConsole.outcome.exitCode, c.exitCode);
    // The line is the description, a space, the comment, a space and CR LF.
    EXPECT_EQ(onConsole.outcome.console, Cp866(c.description + " note \r\n"));
    EXPECT_FALSE(onConsole.resultWritten);
    EXPECT_EQ(FinishWith(static_cast<VerdictCode>(c.code), "note", false, " ", true).outcome.console,
              Coloured(c.colour, c.description, " note \r\n"));

    const FinishRun toFile = FinishWith(static_cast<VerdictCode>(c.code), "note", true);
    // Once the verdict is in the file the exit code is 0 even for a wrong answer, and the console
    // stays empty.
    EXPECT_EQ(toFile.outcome.exitCode, 0);
    EXPECT_EQ(toFile.outcome.console, "");
    EXPECT_EQ(toFile.result, ResultFile(c.finalCode, c.description, "note"));
  }
}

TEST(Finish, AcceptedRunWithAnEmptyComment) {
  // Two spaces, because the separators on both sides of the comment stay when it is empty.
  EXPECT_EQ(FinishWith(VerdictOk, "", false).outcome.console, "ok  \r\n");
  EXPECT_EQ(FinishWith(VerdictOk, "", true).result, ".Result Number = 0\r\n.Result Description = ok\r\n.Check Comments = \r\n");
}

TEST(Finish, TrailingOutputTurnsOkIntoAPresentationError) {
  // A letter, a form feed and a zero byte all count as output, unlike the space, tab, CR and LF
  // that FinishWith leaves by default. The zero byte needs its explicit length: as a plain literal
  // it would make an empty string and the case would test nothing.
  for (const std::string& trailing : {std::string(" x"), std::string("\x0c"), std::string("\0", 1)}) {
    const FinishRun onConsole = FinishWith(VerdictOk, "", false, trailing);
    EXPECT_EQ(onConsole.outcome.exitCode, 2);
    EXPECT_EQ(onConsole.outcome.console, Cp866("PE Неверный формат вывода Лишняя информация в выходном файле \r\n"));
    // Found by Finish itself, unlike a caller's presentation error: light cyan.
    EXPECT_EQ(FinishWith(VerdictOk, "", false, trailing, true).outcome.console,
              Coloured(kLightCyan, "PE Неверный формат вывода", " Лишняя информация в выходном файле \r\n"));
    const FinishRun toFile = FinishWith(VerdictOk, "", true, trailing);
    EXPECT_EQ(toFile.outcome.exitCode, 0);
    EXPECT_EQ(toFile.result, ResultFile(2, "PE Неверный формат вывода", "Лишняя информация в выходном файле"));
  }
  // Behind a byte 26 nothing counts.
  EXPECT_EQ(FinishWith(VerdictOk, "", false, "  \x1a junk").outcome.exitCode, 0);
}

// Codes 3 and 4 are refused as results, so the caller's "note" gives way to a message about the
// code; 5 is the checker's own failure and keeps the note. All three exit with 5 and report on the
// console even when a result file is named.
TEST(Finish, CheckerFailuresWriteNoResultFile) {
  const struct {
    int code;
    std::string comment;
  } cases[] = {{3, "Неверный код результата проверки"}, {4, "Неверный код результата проверки"}, {5, "note"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    for (const bool withResultFile : {false, true}) {
      const FinishRun run = FinishWith(static_cast<VerdictCode>(c.code), "note", withResultFile);
      EXPECT_EQ(run.outcome.exitCode, 5);
      EXPECT_EQ(run.outcome.console, Cp866("ОШИБКА " + c.comment + " \r\n"));
      EXPECT_FALSE(run.resultWritten);
      EXPECT_EQ(FinishWith(static_cast<VerdictCode>(c.code), "note", withResultFile, " ", true).outcome.console,
                Coloured(kLightRed, "ОШИБКА", " " + c.comment + " \r\n"));
    }
  }
}

TEST(Finish, CheckerFailureLeavesAnExistingResultFileUntouched) {
  TempDir dir;
  dir.Write("out", "");
  dir.Write("res", "previous run");
  const ChildOutcome outcome = RunInChild({{"chk", "in", "out", "ans", "res"}, dir.path()}, [] {
    InitCheckLibrary();
    Finish(VerdictCheckerError, Text("x"));
  });
  EXPECT_EQ(outcome.exitCode, 5);
  EXPECT_EQ(ReadFileBytes(dir.File("res")), "previous run");
}

// A result file from an earlier, longer run is replaced whole: none of its tail remains.
TEST(Finish, AnOlderLongerResultFileIsReplacedWhole) {
  TempDir dir;
  dir.Write("in", "");
  dir.Write("out", "");
  // The new content takes 86 bytes (20, 41 and 25 for its lines), so overwriting in place without
  // truncation would leave 214 of these x's behind it.
  dir.Write("res", std::string(300, 'x'));
  const ChildOutcome outcome = RunInChild({{"chk", "in", "out", "ans", "res"}, dir.path()}, [] {
    InitCheckLibrary();
    Finish(VerdictWrongAnswer, Text("short"));
  });
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(ReadFileBytes(dir.File("res")), ResultFile(1, "WA Неверный ответ", "short"));
}

TEST(Finish, UnwritableResultFileIsACheckerFailure) {
  TempDir dir;
  dir.Write("in", "");
  dir.Write("out", "");
  // Both names lie in a folder that does not exist. The second is 262 bytes long, so the message
  // about it must be cut as well.
  std::vector<std::string> names = {"no-such-dir/res", "no-such-dir/" + std::string(250, 'r')};
#if !defined(_WIN32)
  names.push_back("/dev/full");  // created, but every write fails; Windows has no such device
#endif
  for (const std::string& name : names) {
    const ChildOutcome outcome = RunInChild({{"chk", "in", "out", "ans", name}, dir.path()}, [] {
      InitCheckLibrary();
      Finish(VerdictWrongAnswer, Text("lost"));
    });
    EXPECT_EQ(outcome.exitCode, 5);
    // Two cuts follow each other. The message takes 47 bytes before the name, so 208 bytes of the
    // long name fit into the comment's 255. The console part then adds a leading space and is cut
    // at 255 again, which drops the comment's last byte and the line end.
    const std::string comment = (Cp866("Невозможно создать файл с результатом проверки ") + name).substr(0, 255);
    EXPECT_EQ(outcome.console, Cp866("ОШИБКА") + (" " + comment + " \r\n").substr(0, 255)) << name;
  }
}

TEST(Finish, LongCommentsLoseTheLineEndOnTheConsoleButNotInTheFile) {
  // The console writes the space, the comment and the closing space, CR and LF as one text of at
  // most 255 bytes. With 251 bytes of comment that is 1 + 251 + 3 = 255 and all fits; each further
  // byte pushes one off the end, until at 255 the comment loses its own last byte.
  const struct {
    std::size_t length;
    std::string tail;
  } cases[] = {{251, " \r\n"}, {252, " \r"}, {253, " "}, {254, ""}, {255, ""}};
  for (const auto& c : cases) {
    const std::string comment(c.length, 'c');
    const FinishRun onConsole = FinishWith(VerdictWrongAnswer, comment, false);
    EXPECT_EQ(onConsole.outcome.console, Cp866("WA Неверный ответ ") + comment.substr(0, 254) + c.tail) << c.length;
    EXPECT_EQ(FinishWith(VerdictWrongAnswer, comment, true).result, ResultFile(1, "WA Неверный ответ", comment));
  }
}

}  // namespace
}  // namespace checklib

namespace checklib {
namespace {

// A reporter that shows the Verdict's fields, one per line, and ends the child.
[[noreturn]] void WriteVerdictFields(const Verdict& verdict) {
  // The order of the fields must match the strings in the cases of the test below. Kind and code
  // are shown apart because they differ for a refused code: 3 arrives as kind 3 with code 5.
  const Text lines = Join(DecimalText(static_cast<int>(verdict.kind)), "|", DecimalText(verdict.code), "|",
                          verdict.trailingOutput ? "trailing" : "-", "|", verdict.description, "|", verdict.comment);
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, lines.View().data(), lines.Size());
  platform::EndProcess(0);  // not _exit: a child run inside the test process (Windows) must see the end
}

// Returns what the reporter wrote to standard error, which the harness captures as the console.
// The reporter is installed before InitCheckLibrary.
std::string FieldsOf(VerdictCode code, const std::string& output) {
  TempDir dir;
  dir.Write("in", "");
  dir.Write("out", output);
  return RunInChild({{"chk", "in", "out", "ans", "res"}, dir.path()}, [&] {
           UseReporter({WriteVerdictFields});
           InitCheckLibrary();
           Finish(code, Text("note"));
         }).console;
}

TEST(Reporter, ReceivesTheVerdictThePolicyDecided) {
  // The second case shows trailing output replacing both the code and the caller's note. The
  // fourth has the same kind of output under a caller's presentation error, and it is not flagged:
  // only an ok verdict is turned by it.
  const struct {
    int code;
    std::string output;
    std::string fields;  // kind|code|trailing|description|comment, UTF-8
  } cases[] = {
      {0, " \n", "0|0|-|ok|note"},
      {0, " x", "2|2|trailing|PE Неверный формат вывода|Лишняя информация в выходном файле"},
      {1, "", "1|1|-|WA Неверный ответ|note"},
      {2, "x", "2|2|-|PE Неверный формат вывода|note"},
      {3, "", "3|5|-|ОШИБКА|Неверный код результата проверки"},
      {5, "", "3|5|-|ОШИБКА|note"},
      {6, "", "4|6|-|PC Частично верный ответ|note"},
      {-128, "", "4|-128|-|PC-134 Частично верный ответ|note"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(FieldsOf(static_cast<VerdictCode>(c.code), c.output), Cp866(c.fields));
  }
}

TEST(Reporter, OneThatReturnsEndsTheRunAsACheckerFailure) {
  TempDir dir;
  dir.Write("out", "");
  const ChildOutcome outcome = RunInChild({{"chk", "in", "out", "ans", "res"}, dir.path()}, [] {
    // A reporter is expected to end the process. When it returns instead, the run must not pass as
    // accepted: it exits with 5, prints nothing and leaves no result file.
    UseReporter({[](const Verdict&) {}});
    InitCheckLibrary();
    Finish(VerdictOk, Text());
  });
  EXPECT_EQ(outcome.exitCode, 5);
  EXPECT_EQ(outcome.console, "");
  EXPECT_FALSE(FileExists(dir.File("res")));
}

}  // namespace
}  // namespace checklib
