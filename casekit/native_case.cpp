#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "casekit/case_folders.h"
#include "casekit/case_runs.h"
#include "casekit/temp_dir.h"
#include "harness/child_run.h"
#include "harness/cp866_reference.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int exitCode = -1;
  std::string console;
  std::string standardOutput;
};

// Each case runs in the language of no choice (console, result) and in English (console.en,
// result.en, message.en, where the case has them).
struct LanguageRun {
  const char* value;  // CHECKLIB_LANG, or null for none
  const char* suffix;
};
constexpr LanguageRun kLanguageRuns[] = {{nullptr, ""}, {"en", ".en"}};

Outcome RunNative(const std::string& executable, const std::vector<std::string>& arguments,
                  const std::string& directory, const LanguageRun& language) {
  // Judging systems name the program as they like; the usage text shows what they chose.
  // On Windows it is named without its .exe, so that the usage text reads as on Linux.
  const fs::path program(executable);
#if defined(_WIN32)
  ChildOptions options({program.stem().string()}, directory);
#else
  ChildOptions options({program.filename().string()}, directory);
#endif
  options.commandLine.insert(options.commandLine.end(), arguments.begin(), arguments.end());
  if (language.value != nullptr) options.environment.push_back(std::string("CHECKLIB_LANG=") + language.value);
#if defined(_WIN32)
  // There the child inherits this process's environment.
  _putenv_s("CHECKLIB_LANG", language.value != nullptr ? language.value : "");
#endif
  const ChildOutcome run = RunProgram(executable, options);
#if defined(_WIN32)
  _putenv_s("CHECKLIB_LANG", "");
#endif
  return {run.exitCode, run.console, run.standardOutput};
}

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

void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The native protocol's exit code of each verdict of a case (README: verdicts and exit codes).
struct NativeExit {
  const char* verdict;
  int exitCode;
};
constexpr NativeExit kNativeExits[] = {
    {"accepted", 0}, {"wrong-answer", 1}, {"presentation-error", 2}, {"checker-failure", 5}};

// The console bytes of a case's message: the description, then a blank, the comment (empty
// where the message has none; a checker failure's line holds it behind its one-word
// description), a blank and CR LF, cut to the console's 255 bytes as one code page 866 text.
std::string NativeConsole(const std::string& message, const std::string& verdict) {
  constexpr std::size_t kRoom = 255;
  const std::string text = WithoutLineEnd(message);
  std::size_t cut = text.find('\n');
  if (cut == std::string::npos && verdict == "checker-failure") cut = text.find(' ');
  const std::string description = cut == std::string::npos ? text : text.substr(0, cut);
  const std::string comment = cut == std::string::npos ? std::string() : text.substr(cut + 1);
  return Utf8ToCp866(description) + Utf8ToCp866(" " + comment + " \r\n").substr(0, kRoom);
}

// A setter's case: the verdict's exit code and the message's console line, the files named by
// their whole paths under {root}/test/ and the run in a working folder of its own.
void RunDerived(CaseChecks& checks, const std::string& executable, const fs::path& caseDir) {
  const std::string verdict = WithoutLineEnd(ReadFileBytes((caseDir / "verdict").string()));
  const NativeExit* exit = std::find_if(std::begin(kNativeExits), std::end(kNativeExits),
                                        [&](const NativeExit& row) { return verdict == row.verdict; });
  if (exit == std::end(kNativeExits)) return checks.Fail("unknown verdict " + verdict);
  // A case with no message at all is its verdict alone: one run and its exit code.
  const bool verdictAlone = !fs::exists(caseDir / "message") && !fs::exists(caseDir / "message.en");
  for (const LanguageRun& language : kLanguageRuns) {
    const fs::path message = caseDir / (std::string("message") + language.suffix);
    if (!fs::exists(message) && !(verdictAlone && language.value == nullptr)) continue;
    CaseChecks::Place place(checks, language.value != nullptr ? language.value : "no language chosen");
    TempDir root;
    const fs::path test = fs::path(root.path()) / "test";
    fs::create_directories(test);
    fs::create_directories(fs::path(root.path()) / "work");
    for (const char* name : {"input.txt", "output.txt", "answer.txt"})
      if (fs::exists(caseDir / name)) fs::copy_file(caseDir / name, test / name);
    // Named as a judge names them, with the separator the expected bytes show on every system.
    const Outcome outcome = RunNative(
        executable, {root.File("test/input.txt"), root.File("test/output.txt"), root.File("test/answer.txt")},
        root.File("work"), language);
    checks.Equal("exit code", exit->exitCode, outcome.exitCode);
    if (!verdictAlone)
      checks.Equal("console", NativeConsole(ReadFileBytes(message.string()), verdict),
                   Replaced(outcome.console, root.path(), "{root}"));
    checks.Equal("standard output", "", outcome.standardOutput);
    checks.True(fs::is_empty(fs::path(root.path()) / "work"), "wrote into its working folder");
  }
}

}  // namespace

void RunNativeCase(CaseChecks& checks, const std::string& executable, const fs::path& caseDir,
                   const std::string& expectedName) {
  const fs::path expected = caseDir / expectedName;
  const bool updating = UpdatingCases();
  // A case of a verdict keeps no native bytes: there is nothing to rewrite.
  if (!fs::exists(expected / "exit") && fs::exists(caseDir / "verdict")) return RunDerived(checks, executable, caseDir);
  if (!fs::exists(expected / "exit") && !updating) return checks.Fail("neither " + expectedName + "/exit nor verdict");
  const bool expectsResult = fs::exists(expected / "result");
  const std::vector<std::string> arguments = Arguments(caseDir, expectsResult);

  for (const LanguageRun& language : kLanguageRuns) {
    const std::string suffix = language.suffix;
    if (!updating && !fs::exists(expected / ("console" + suffix))) continue;
    CaseChecks::Place place(checks, language.value != nullptr ? language.value : "no language chosen");
    TempDir work;
    for (const auto& entry : fs::directory_iterator(caseDir))
      if (entry.is_regular_file() && entry.path().filename() != "args")
        fs::copy_file(entry.path(), fs::path(work.path()) / entry.path().filename());

    const Outcome outcome = RunNative(executable, arguments, work.path(), language);
    const std::string resultPath = work.File("result.txt");
    const bool resultWritten = FileExists(resultPath);

    if (updating) {
      fs::create_directories(expected);
      WriteBytes(expected / "exit", std::to_string(outcome.exitCode) + "\n");
      WriteBytes(expected / ("console" + suffix), Cp866ToUtf8(outcome.console));
      if (resultWritten) WriteBytes(expected / ("result" + suffix), Cp866ToUtf8(ReadFileBytes(resultPath)));
      continue;
    }

    checks.Equal("exit code", std::stoi(ReadFileBytes((expected / "exit").string())), outcome.exitCode);
    checks.Equal("console", Utf8ToCp866(ReadFileBytes((expected / ("console" + suffix)).string())), outcome.console);
    checks.Equal("standard output", "", outcome.standardOutput);
    if (expectsResult) {
      if (!resultWritten) {
        checks.Fail("no result file written");
        continue;
      }
      checks.Equal("result file", Utf8ToCp866(ReadFileBytes((expected / ("result" + suffix)).string())),
                   ReadFileBytes(resultPath));
    } else if (std::find(arguments.begin(), arguments.end(), "result.txt") != arguments.end()) {
      checks.True(!resultWritten, "a result file was written where none is expected");
    }
  }
}

}  // namespace testing_support
