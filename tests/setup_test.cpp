#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "checklib/char_stream.h"
#include "checklib/command_line_setup.h"
#include "checklib/native_protocol.h"
#include "protocols/native_command_line.h"
#include "checklib/finish.h"
#include "harness/child_run.h"
#include "casekit/temp_dir.h"

namespace checklib {
namespace {

using testing_support::ChildOutcome;
using testing_support::Cp866;
using testing_support::FileExists;
using testing_support::RunInChild;
using testing_support::TempDir;

const std::string kUsage = "ОШИБКА Тестирующая программа должна вызываться со следующими параметрами:\r\n";
const std::string kUsageArguments = " <input file> <output file> <answer file> [<result file>]";

TEST(CommandLine, WrongArgumentCountShowsUsageAndWritesNoResultFile) {
  TempDir dir;
  const std::vector<std::vector<std::string>> commandLines = {
      {"chk"}, {"chk", "a"}, {"chk", "a", "b"}, {"chk", "a", "b", "c", dir.File("result.txt"), "e"}};
  for (const auto& commandLine : commandLines) {
    const ChildOutcome outcome = RunInChild({commandLine}, [] { InitCheckLibrary(); });
    EXPECT_EQ(outcome.exitCode, 5) << commandLine.size();
    EXPECT_EQ(outcome.console, Cp866(kUsage + "chk" + kUsageArguments + " \r\n"));
    EXPECT_FALSE(FileExists(dir.File("result.txt")));
  }
}

TEST(CommandLine, UsageNamesTheProgramBehindItsLastBackslash) {
  // A path of 255 bytes is shown whole, its last byte too; a longer one as its first 255.
  const std::string longest = "C:\\" + std::string(244, 'D') + "\\CHK.EXE";
  const struct {
    std::string path;
    std::string shown;
  } cases[] = {{"C:\\JUDGE\\TASK7\\CHK.EXE", "CHK.EXE"},
               {"C:CHK.EXE", "C:CHK.EXE"},
               {"/usr/local/bin/checker", "/usr/local/bin/checker"},
               {"dir\\", ""},
               {"", ""},
               {longest, "CHK.EXE"},
               {longest + "X", "CHK.EXE"}};
  for (const auto& c : cases) {
    const ChildOutcome outcome = RunInChild({{c.path}}, [] { InitCheckLibrary(); });
    EXPECT_EQ(outcome.console, Cp866(kUsage + c.shown + kUsageArguments + " \r\n")) << c.path;
  }
}

class Setup : public ::testing::Test {
 protected:
  std::string Path(const char* name) const { return dir.File(name); }
  TempDir dir;
};

TEST_F(Setup, RecordsTheResultFileNameAndOpensTheThreeStreams) {
  dir.Write("in", "7 in");
  dir.Write("out", "");
  const ChildOutcome outcome = RunInChild({{"chk", Path("in"), Path("out"), Path("in"), Path("res")}}, [] {
    InitCheckLibrary();
    const bool ok = inputFile.opened && inputFile.current == '7' && outputFile.opened && AtEnd(outputFile) &&
                    answerFile.opened && answerFile.current == '7' && inputFile.role == RoleInput &&
                    outputFile.role == RoleOutput && answerFile.role == RoleAnswer &&
                    protocols::NativeResultFileNamed().shownName.View().ends_with("/res");
    Finish(ok ? VerdictOk : VerdictWrongAnswer, Text());
  });
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(testing_support::ReadFileBytes(Path("res")), ".Result Number = 0\r\n.Result Description = ok\r\n.Check Comments = \r\n");
}

TEST_F(Setup, MissingOutputFileIsAPresentationErrorWithTheName) {
  dir.Write("in", "1");
  const ChildOutcome outcome = RunInChild({{"chk", Path("in"), Path("none"), Path("in")}}, [] { InitCheckLibrary(); });
  EXPECT_EQ(outcome.exitCode, 2);
  EXPECT_EQ(outcome.console, Cp866("PE Неверный формат вывода Отсутствует файл " + Path("none") + " \r\n"));
}

TEST_F(Setup, MissingAnswerFileIsAnEmptyStream) {
  dir.Write("in", "");
  dir.Write("out", "");
  const ChildOutcome outcome = RunInChild({{"chk", Path("in"), Path("out"), Path("none")}}, [] {
    InitCheckLibrary();
    const bool empty = !answerFile.opened && AtEnd(answerFile);
    Finish(empty ? VerdictOk : VerdictWrongAnswer, Text());
  });
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.console, "ok  \r\n");
}

// A test folder named wrong loses the input and the output at once: the input decides, as
// the checker's failure, before the output is opened; no result file is written.
TEST_F(Setup, MissingInputFileIsACheckerFailureBeforeTheOutputIsLookedAt) {
  dir.Write("out", "");
  for (const char* output : {"out", "none"}) {
    SCOPED_TRACE(output);
    const ChildOutcome outcome =
        RunInChild({{"chk", Path("none"), Path(output), Path("none"), Path("res")}}, [] { InitCheckLibrary(); });
    EXPECT_EQ(outcome.exitCode, 5);
    EXPECT_EQ(outcome.console, Cp866("ОШИБКА Отсутствует файл " + Path("none") + " (" + Path("none") + ") \r\n"));
    EXPECT_FALSE(testing_support::FileExists(Path("res")));
  }
}

// Read-only test files are read as they are: nothing asks for write access. Run as an
// unprivileged user, since root may open any file for writing.
TEST_F(Setup, ReadOnlyFilesAreAccepted) {
  for (const char* name : {"in", "out", "ans"}) {
    dir.Write(name, " ");
    chmod(Path(name).c_str(), 0444);
  }
  testing_support::ChildOptions options{{"chk", Path("in"), Path("out"), Path("ans")}};
  options.dropPrivileges = true;
  const ChildOutcome outcome = RunInChild(options, [] {
    InitCheckLibrary();
    Finish(inputFile.opened && outputFile.opened && answerFile.opened ? VerdictOk : VerdictWrongAnswer, Text());
  });
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.console, "ok  \r\n");
}

TEST_F(Setup, FailedSizeQueryIsACheckerFailureWithoutBrackets) {
  const ChildOutcome outcome = RunInChild({{"chk"}}, [&] { FileSizeOf(Path("gone").c_str()); });
  EXPECT_EQ(outcome.exitCode, 5);
  EXPECT_EQ(outcome.console, Cp866("ОШИБКА Ошибка открытия файла " + Path("gone") + " \r\n"));
}

TEST_F(Setup, LongNamesAreUsedWholeAndCutOnlyInMessages) {
  // A path of more than 255 bytes names another file than its first 255 bytes would.
  std::string deep = dir.path();
  while (deep.size() < 300) {
    deep += "/" + std::string(60, 'd');
    std::filesystem::create_directory(deep);
  }
  const std::string input = deep + "/in";
  const std::string result = deep + "/res";
  dir.Write(input.substr(dir.path().size() + 1), "5");
  dir.Write("out", "");
  const ChildOutcome outcome = RunInChild({{"chk", input, Path("out"), input, result}}, [] {
    InitCheckLibrary();
    Finish(inputFile.current == '5' && inputFile.fileName.Size() == 255 ? VerdictWrongAnswer : VerdictOk, Text("w"));
  });
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_TRUE(FileExists(result));
}

// A result file written over the test, the contestant's output or the answer would destroy
// what the jury keeps: whatever the spelling that reaches the file, the run is a checker
// failure that names both, and every file stays as it was.
TEST_F(Setup, ResultFileThatIsAJuryFileIsRefusedAndNothingIsWritten) {
  std::filesystem::create_directory(Path("sub"));
  const struct {
    const char* result;  // in the folder; "link" and "hard" are made to reach the input file
    const char* said;    // the comment behind the result file's name
    const char* jury;    // the jury file's argument
  } cases[] = {
      {"in", " совпадает с входным файлом ", "in"},
      {"./in", " совпадает с входным файлом ", "in"},
      {"sub/../in", " совпадает с входным файлом ", "in"},
      {"out", " совпадает с выходным файлом ", "out"},
      {"ans", " совпадает с файлом ответа ", "ans"},
      {"hard", " совпадает с входным файлом ", "in"},
#if !defined(_WIN32)
      {"link", " совпадает с входным файлом ", "in"},
#endif
  };
#if !defined(_WIN32)
  std::filesystem::create_symlink("in", Path("link"));
#endif
  const std::string input = "3 4 0 0 10 0 10 10 0 10\n", output = "0 3 10 3\n0 7 10 7\n", answer = "answer\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    dir.Write("in", input);
    dir.Write("out", output);
    dir.Write("ans", answer);
    std::filesystem::remove(Path("hard"));
    std::filesystem::create_hard_link(Path("in"), Path("hard"));
    const ChildOutcome outcome = RunInChild({{"chk", "in", "out", "ans", c.result}, dir.path()}, [] {
      InitCheckLibrary();
      Finish(VerdictOk, Text());
    });
    EXPECT_EQ(outcome.exitCode, 5);
    EXPECT_EQ(outcome.console,
              Cp866(std::string("ОШИБКА Файл с результатом проверки ") + c.result + c.said + c.jury + " \r\n"));
    EXPECT_EQ(testing_support::ReadFileBytes(Path("in")), input);
    EXPECT_EQ(testing_support::ReadFileBytes(Path("out")), output);
    EXPECT_EQ(testing_support::ReadFileBytes(Path("ans")), answer);
  }
  // A device holds nothing to replace: naming /dev/null as answer and result still checks.
#if !defined(_WIN32)
  const ChildOutcome discarded = RunInChild({{"chk", "in", "out", "/dev/null", "/dev/null"}, dir.path()}, [] {
    InitCheckLibrary();
    Finish(VerdictOk, Text());
  });
  EXPECT_EQ(discarded.exitCode, 0);
#endif
}

}  // namespace
}  // namespace checklib

// Linux only: Windows keeps no FIFOs among its files (its named pipes live apart).
#if !defined(_WIN32)
namespace checklib {
namespace {

// A FIFO that nobody writes to must not hold the run: it reads as an empty file.
TEST(HostileFiles, FifoWithoutWriterReadsAsEmpty) {
  TempDir dir;
  ASSERT_EQ(mkfifo(dir.File("out").c_str(), 0644), 0);
  dir.Write("in", "");
  const ChildOutcome outcome = RunInChild({{"chk", dir.File("in"), dir.File("out"), dir.File("none")}}, [] {
    alarm(10);  // a hang ends the child by signal, which fails the test
    InitCheckLibrary();
    Finish(VerdictOk, Text());
  });
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.console, "ok  \r\n");
}

}  // namespace
}  // namespace checklib
#endif
