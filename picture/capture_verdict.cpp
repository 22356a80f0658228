#include "picture/capture_verdict.h"

#include "checker/verify_answer.h"
#include "platform/process_exit.h"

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

constinit const checklib::Protocol kKeepingProtocol{checklib::InitCheckLibrary, {KeepVerdict}};

}  // namespace

CapturedVerdict RunCheck(const char* inputPath, const char* outputPath, const char* answerPath) {
  // The library keeps the command line it was given beyond the run.
  static std::string arguments[4];
  static char* argv[5];
  arguments[0] = "checker";
  arguments[1] = inputPath;
  arguments[2] = outputPath;
  arguments[3] = answerPath;
  for (int i = 0; i < 4; ++i) argv[i] = arguments[i].data();

  CapturedVerdict verdict;
  keptVerdict = &verdict;
  platform::SetEndProcessHook(UnwindRunEnd);
  try {
    checklib::RunChecker(4, argv, cuts::VerifyAnswer, kKeepingProtocol);
  } catch (const RunEnded&) {
  }
  platform::SetEndProcessHook(nullptr);
  checklib::UseReporter(checklib::NativeReporter);
  keptVerdict = nullptr;
  return verdict;
}

}  // namespace picture
