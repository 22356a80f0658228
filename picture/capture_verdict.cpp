#include "picture/capture_verdict.h"

#include "checker/verify_answer.h"
#include "in_process/in_process_run.h"
#include "protocols/validator_flags.h"

namespace picture {
namespace {

// The run's own state, for the protocol's start and the reporter, while RunCheck runs.
struct Run {
  const char* outputPath;
  const char* answerPath;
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

// The validator's flags stand behind the three files.
constexpr int kFirstFlag = 4;

// The language flags as the Kattis-format checker reads them, then the three files as the
// native start opens them; the rule flags are the rule choice's to read.
void OpenCheckFiles() {
  protocols::ReadLanguageFlags(kFirstFlag);
  checklib::OpenStream(checklib::inputFile, checklib::Argument(1), checklib::RoleInput);
  if (run.outputPath != nullptr)
    checklib::OpenStream(checklib::outputFile, run.outputPath, checklib::RoleOutput);
  else
    checklib::OpenStandardInputStream(checklib::outputFile, kStandardInputName, checklib::RoleOutput);
  if (run.answerPath != nullptr) {
    checklib::OpenStream(checklib::answerFile, run.answerPath, checklib::RoleAnswer);
  } else {
    checklib::answerFile.role = checklib::RoleAnswer;
    checklib::SetEndState(checklib::answerFile, true);
  }
}

constinit const checklib::Protocol kKeepingProtocol{OpenCheckFiles, {KeepVerdict}};

}  // namespace

CheckSeen RunCheck(const char* inputPath, const char* outputPath, const char* answerPath,
                   const std::vector<std::string>& validatorFlags) {
  // The library keeps the command line it was given for the whole run.
  std::vector<std::string> arguments{"picture", inputPath, outputPath != nullptr ? outputPath : "-",
                                     answerPath != nullptr ? answerPath : ""};
  arguments.insert(arguments.end(), validatorFlags.begin(), validatorFlags.end());
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  CheckSeen seen;
  run = Run{outputPath, answerPath, &seen};
  in_process::RunInProcess(
      arguments,
      [&argv] { checklib::RunChecker(static_cast<int>(argv.size() - 1), argv.data(), checker::VerifyAnswerByFlag, kKeepingProtocol); },
      false);
  run = Run{};
  return seen;
}

}  // namespace picture
