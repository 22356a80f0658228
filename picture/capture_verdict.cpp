#include "picture/capture_verdict.h"

#include "checker/verify_answer.h"
#include "in_process/in_process_run.h"
#include "protocols/validator_flags.h"

namespace picture {
namespace {

// Where the files stand, for the protocol's start, and where the verdict goes, while RunCheck
// runs.
struct Run {
  CheckArguments arguments;
  CheckSeen* seen;
};
Run run{};

// Standard input as the Kattis-format checker names it in its messages, in both languages.
constexpr const char* kStandardInputName = "stdin";

// The verdict and the record are kept before the run ends: the seam resets both after it.
[[noreturn]] void KeepVerdict(const checklib::Verdict& verdict) {
  CheckSeen& seen = *run.seen;
  seen.verdict.kind = verdict.kind;
  seen.verdict.description = verdict.description.View();
  seen.verdict.comment = verdict.comment.View();
  seen.record = checker::decisionRecord;
  seen.language = checklib::CurrentLanguage();
  checklib::EndRun(verdict, static_cast<std::uint8_t>(verdict.code));
}

// The language flags as the Kattis-format checker reads them, then the three files as the
// native start opens them; the rule flags are the rule choice's to read. The empty name is
// no file: an answer not given reads as an empty stream, as a missing answer file does.
void OpenCheckFiles() {
  const CheckArguments& at = run.arguments;
  checklib::MarkFirstFlag(at.firstFlag);
  protocols::ReadLanguageFlags();
  checklib::OpenStream(checklib::inputFile, checklib::Argument(at.input), checklib::RoleInput);
  if (at.output != 0)
    checklib::OpenStream(checklib::outputFile, checklib::Argument(at.output), checklib::RoleOutput);
  else
    checklib::OpenStandardInputStream(checklib::outputFile, kStandardInputName, checklib::RoleOutput);
  checklib::OpenStream(checklib::answerFile, at.answer != 0 ? checklib::Argument(at.answer) : "", checklib::RoleAnswer);
}

constinit const checklib::Protocol kKeepingProtocol{OpenCheckFiles, {KeepVerdict}};

// What the tool does with the check it ends with (RunCheckThenEnd).
int (*toolThen)(const CheckSeen& seen) = nullptr;

}  // namespace

CheckSeen RunCheck(int argc, char** argv, const CheckArguments& arguments) {
  CheckSeen seen;
  run = Run{arguments, &seen};
  // RunChecker records the command line it is given, for the whole run.
  in_process::RunInProcess(
      [argc, argv] { checklib::RunChecker(argc, argv, checker::VerifyAnswerByFlag, kKeepingProtocol); }, false);
  run = Run{};
  return seen;
}

void RunCheckThenEnd(int argc, char** argv, const CheckArguments& arguments, int (*then)(const CheckSeen& seen)) {
  // Lives to the end of the process: this frame is never left.
  CheckSeen seen;
  run = Run{arguments, &seen};
  toolThen = then;
  in_process::RunThenEnd([argc, argv] { checklib::RunChecker(argc, argv, checker::VerifyAnswerByFlag, kKeepingProtocol); },
                         [](int) { return toolThen(*run.seen); });
}

CheckSeen RunCheck(const char* inputPath, const char* outputPath, const char* answerPath,
                   const std::vector<std::string>& validatorFlags) {
  std::vector<std::string> arguments{"picture", inputPath, outputPath != nullptr ? outputPath : "-",
                                     answerPath != nullptr ? answerPath : ""};
  arguments.insert(arguments.end(), validatorFlags.begin(), validatorFlags.end());
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const CheckArguments at{1, outputPath != nullptr ? 2 : 0, answerPath != nullptr ? 3 : 0, 4};
  return RunCheck(static_cast<int>(argv.size() - 1), argv.data(), at);
}

}  // namespace picture
