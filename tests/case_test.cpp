// A checker end to end, as a judging system runs it:
//   case_test <checker executable> <cases folder> [<expected folder name>] [GoogleTest flags]
// Each folder under the cases folder is one run. It holds the files the command line names
// (input.txt, output.txt, answer.txt, any of them may be missing to test that) and
// expected/ (or the folder named by the third argument, for another rule's run) with:
//   exit     the exit code
//   console  the console bytes, written as UTF-8 and compared as code page 866
//   result   the result file, likewise; when present, result.txt is named on the command line
//   args     (optional, in the case folder) the arguments, one per line, replacing the default
//   console.en, result.en  the same run in English (CHECKLIB_LANG=en), where the case has them
// A case whose args name result.txt but has no expected/result must not create it.
// CHECKLIB_UPDATE_CASES=1 rewrites expected/ from the actual run, for review in git diff.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "harness/child_run.h"
#include "harness/cp866_reference.h"
#include "tests/support/case_folders.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFileBytes;

// From the command line, before GoogleTest asks for the cases.
std::string checkerBinary;
std::string casesFolder;
std::string expectedName = "expected";

struct Outcome {
  int exitCode = -1;
  std::string console;
  std::string standardOutput;
};

// Each case runs in the language of no choice (expected/console, result) and in English
// (expected/console.en, result.en, when the case has them).
struct LanguageRun {
  const char* value;  // CHECKLIB_LANG, or null for none
  const char* suffix;
};
constexpr LanguageRun kLanguageRuns[] = {{nullptr, ""}, {"en", ".en"}};

Outcome RunChecker(const std::vector<std::string>& arguments, const std::string& directory, const LanguageRun& language) {
  // Judging systems name the program as they like; the usage text shows what they chose.
  // On Windows it is named without its .exe, so that the usage text reads as on Linux.
  const fs::path program(checkerBinary);
#if defined(_WIN32)
  testing_support::ChildOptions options({program.stem().string()}, directory);
#else
  testing_support::ChildOptions options({program.filename().string()}, directory);
#endif
  options.commandLine.insert(options.commandLine.end(), arguments.begin(), arguments.end());
  if (language.value != nullptr) options.environment.push_back(std::string("CHECKLIB_LANG=") + language.value);
#if defined(_WIN32)
  // There the child inherits this process's environment.
  _putenv_s("CHECKLIB_LANG", language.value != nullptr ? language.value : "");
#endif
  const testing_support::ChildOutcome run = testing_support::RunProgram(checkerBinary, options);
#if defined(_WIN32)
  _putenv_s("CHECKLIB_LANG", "");
#endif
  return {run.exitCode, run.console, run.standardOutput};
}

std::vector<std::string> CaseNames() { return testing_support::CaseFolderNames(casesFolder); }

std::vector<std::string> Arguments(const fs::path& caseDir, bool namesResult) {
  std::vector<std::string> arguments;
  if (std::ifstream args(caseDir / "args"); args) {
    for (std::string line; std::getline(args, line);) arguments.push_back(line);
    return arguments;
  }
  arguments = {"input.txt", "output.txt", "answer.txt"};
  if (namesResult) arguments.push_back("result.txt");
  return arguments;
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class Case : public ::testing::TestWithParam<std::string> {};

TEST_P(Case, RunsAsExpected) {
  const fs::path caseDir = fs::path(casesFolder) / GetParam();
  const fs::path expected = caseDir / expectedName;
  const bool expectsResult = fs::exists(expected / "result");
  const std::vector<std::string> arguments = Arguments(caseDir, expectsResult);
  const bool updating = testing_support::UpdatingCases();

  for (const LanguageRun& language : kLanguageRuns) {
    const std::string suffix = language.suffix;
    if (!updating && !fs::exists(expected / ("console" + suffix))) continue;
    SCOPED_TRACE(language.value != nullptr ? language.value : "no language chosen");
    testing_support::TempDir work;
    for (const auto& entry : fs::directory_iterator(caseDir))
      if (entry.is_regular_file() && entry.path().filename() != "args")
        fs::copy_file(entry.path(), fs::path(work.path()) / entry.path().filename());

    const Outcome outcome = RunChecker(arguments, work.path(), language);
    const std::string resultPath = work.File("result.txt");
    const bool resultWritten = testing_support::FileExists(resultPath);

    if (updating) {
      fs::create_directories(expected);
      WriteBytes(expected / "exit", std::to_string(outcome.exitCode) + "\n");
      WriteBytes(expected / ("console" + suffix), testing_support::Cp866ToUtf8(outcome.console));
      if (resultWritten)
        WriteBytes(expected / ("result" + suffix), testing_support::Cp866ToUtf8(ReadFileBytes(resultPath)));
      continue;
    }

    EXPECT_EQ(outcome.exitCode, std::stoi(ReadFileBytes((expected / "exit").string())));
    EXPECT_EQ(outcome.console, testing_support::Utf8ToCp866(ReadFileBytes((expected / ("console" + suffix)).string())));
    EXPECT_EQ(outcome.standardOutput, "");
    if (expectsResult) {
      ASSERT_TRUE(resultWritten);
      EXPECT_EQ(ReadFileBytes(resultPath),
                testing_support::Utf8ToCp866(ReadFileBytes((expected / ("result" + suffix)).string())));
    } else if (std::find(arguments.begin(), arguments.end(), "result.txt") != arguments.end()) {
      EXPECT_FALSE(resultWritten) << "a result file was written where none is expected";
    }
  }
  if (updating) GTEST_SKIP() << "expected files rewritten";
}

INSTANTIATE_TEST_SUITE_P(Checker, Case, ::testing::ValuesIn(CaseNames()), [](const auto& info) {
  return testing_support::TestNameOfCase(info.param);
});

}  // namespace

int main(int argc, char** argv) {
  // GoogleTest flags are single tokens beginning with "-"; the others are ours.
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i)
    if (argv[i][0] != '-') positional.emplace_back(argv[i]);
  if (positional.size() != 2 && positional.size() != 3) {
    std::fprintf(stderr, "usage: %s <checker executable> <cases folder> [<expected folder name>] [GoogleTest flags]\n",
                 argv[0]);
    return 2;
  }
  checkerBinary = fs::absolute(positional[0]).string();  // the child runs in another folder
  casesFolder = fs::absolute(positional[1]).string();
  if (positional.size() == 3) expectedName = positional[2];
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
