#include "picture/capture_verdict.h"

#include "checker/verify_answer.h"
#include "platform/process_exit.h"
#include "protocols/validator_flags.h"

namespace picture {
namespace {

// The verdict is kept before the run ends, so the unwind carries nothing.
struct RunEnded {};

[[noreturn]] void UnwindRunEnd(std::uint8_t) { throw RunEnded{}; }

CapturedVerdict* keptVerdict = nullptr;

// A reporter must end the run: EndRun closes the streams as the native reporter does, and
// the seam turns the end of the process into the unwind.
[[noreturn]] void KeepVerdict(const checklib::Verdict& verdict) {
  keptVerdict->kind = verdict.kind;
  keptVerdict->description = verdict.description.View();
  keptVerdict->comment = verdict.comment.View();
  checklib::EndRun(verdict, static_cast<std::uint8_t>(verdict.code));
}

// The validator's flags stand behind the three files.
constexpr int kFirstFlag = 4;

// The language flags as the Kattis-format checker reads them, then the three files as the
// native start opens them; the rule flags are the rule choice's to read.
void OpenCheckFiles() {
  protocols::ReadLanguageFlags(kFirstFlag);
  checklib::OpenStream(checklib::inputFile, checklib::Argument(1), checklib::RoleInput);
  checklib::OpenStream(checklib::outputFile, checklib::Argument(2), checklib::RoleOutput);
  checklib::OpenStream(checklib::answerFile, checklib::Argument(3), checklib::RoleAnswer);
}

constinit const checklib::Protocol kKeepingProtocol{OpenCheckFiles, {KeepVerdict}};

}  // namespace

CapturedVerdict RunCheck(const char* inputPath, const char* outputPath, const char* answerPath,
                         const std::vector<std::string>& validatorFlags) {
  // The library keeps the command line it was given beyond the run.
  static std::vector<std::string> arguments;
  static std::vector<char*> argv;
  arguments = {"checker", inputPath, outputPath, answerPath};
  arguments.insert(arguments.end(), validatorFlags.begin(), validatorFlags.end());
  argv.clear();
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  CapturedVerdict verdict;
  keptVerdict = &verdict;
  platform::SetEndProcessHook(UnwindRunEnd);
  try {
    checklib::RunChecker(static_cast<int>(arguments.size()), argv.data(), cuts::VerifyAnswerByFlag, kKeepingProtocol);
  } catch (const RunEnded&) {
  }
  platform::SetEndProcessHook(nullptr);
  checklib::UseReporter(checklib::NativeReporter);
  keptVerdict = nullptr;
  return verdict;
}

}  // namespace picture
