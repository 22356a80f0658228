#include "in_process/in_process_run.h"

#if !defined(_WIN32)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdlib>

#include "checker/verify_answer.h"
#include "checklib/command_line_setup.h"
#include "checklib/native_protocol.h"
#include "platform/command_line.h"
#include "platform/console_encoding.h"
#include "platform/process_exit.h"

namespace in_process {
namespace {

struct Seam {
  bool active;
  int capture;        // a memory file holding what the run wrote to standard error; -1: none
  int savedStandardError;
};
Seam seam{false, -1, -1};

std::string TakeCapturedConsole() {
  std::string bytes;
#if !defined(_WIN32)
  if (seam.capture < 0) return bytes;
  char buffer[4096];
  ssize_t count;
  for (off_t at = 0; (count = pread(seam.capture, buffer, sizeof buffer, at)) > 0; at += count)
    bytes.append(buffer, static_cast<std::size_t>(count));
  if (ftruncate(seam.capture, 0) != 0) std::abort();
  lseek(seam.capture, 0, SEEK_SET);
#endif
  return bytes;
}

[[noreturn]] void ThrowRunEnded(std::uint8_t code) { throw RunEnded(code, TakeCapturedConsole()); }

// What a tool does where its check ends (RunThenEnd).
int (*toolAtEnd)(int exitCode) = nullptr;

[[noreturn]] void EndWithTool(int exitCode) {
  platform::SetEndProcessHook(nullptr);
  platform::EndProcess(static_cast<std::uint8_t>(toolAtEnd(exitCode)));
}

bool ValidUtf8(const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > bytes.size()) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

// The console line readable in a log, whatever locale the run wrote it in: bytes that are no
// UTF-8 were written as code page 866 and are shown as the console's glyphs.
std::string Readable(const std::string& console) {
  if (console.empty()) return "nothing on the console";
  if (ValidUtf8(console)) return "console: " + console;
  std::string utf8(3 * console.size(), '\0');
  utf8.resize(platform::Cp866ToUtf8(console, platform::GlyphProfile::Captured, utf8.data()));
  return "console: " + utf8;
}

}  // namespace

RunEnded::RunEnded(int code, std::string consoleBytes)
    : std::runtime_error("the run ended with exit code " + std::to_string(code) + "; " + Readable(consoleBytes)),
      exitCode(code),
      console(std::move(consoleBytes)) {}

EndOfProcessSeam::EndOfProcessSeam(bool captureConsole) {
  if (seam.active) std::abort();
  seam.active = true;
#if defined(_WIN32)
  (void)captureConsole;  // the Windows console writes to a handle: nothing to capture here
#else
  if (captureConsole) {
    seam.capture = memfd_create("console", MFD_CLOEXEC);
    seam.savedStandardError = dup(STDERR_FILENO);
    if (seam.capture < 0 || seam.savedStandardError < 0 || dup2(seam.capture, STDERR_FILENO) < 0) std::abort();
  }
#endif
  platform::SetEndProcessHook(ThrowRunEnded);
}

EndOfProcessSeam::~EndOfProcessSeam() {
  platform::SetEndProcessHook(nullptr);
#if !defined(_WIN32)
  if (seam.capture >= 0) {
    dup2(seam.savedStandardError, STDERR_FILENO);
    close(seam.savedStandardError);
    close(seam.capture);
  }
#endif
  seam = Seam{false, -1, -1};
}

void ResetRunState() {
  checklib::ResetCheckLibrary();
  // The native result file too, whichever reporter the check ended with.
  checklib::NativeReporter.reset();
  checker::ResetVerification();
  // As a native checker's start chooses it: a body that calls the library without RunChecker
  // (a fuzz target reading one number) still ends through a reporter.
  checklib::UseReporter(checklib::NativeReporter);
}

InProcessOutcome RunInProcess(const std::vector<std::string>& commandLine, const std::function<void()>& body,
                              bool captureConsole) {
  std::vector<const char*> argv;
  for (const std::string& argument : commandLine) argv.push_back(argument.c_str());
  argv.push_back(nullptr);
  platform::RecordCommandLine(static_cast<int>(commandLine.size()), argv.data());
  return RunInProcess(body, captureConsole);
}

void RunThenEnd(const std::function<void()>& body, int (*then)(int exitCode)) {
  if (seam.active) std::abort();
  ResetRunState();
  toolAtEnd = then;
  platform::SetEndProcessHook([](std::uint8_t code) { EndWithTool(code); });
  body();
  EndWithTool(-1);
}

InProcessOutcome RunInProcess(const std::function<void()>& body, bool captureConsole) {
  ResetRunState();
  InProcessOutcome outcome;
  {
    EndOfProcessSeam endOfProcess(captureConsole);
    try {
      body();
    } catch (const RunEnded& ended) {
      outcome.exitCode = ended.exitCode;
      outcome.console = ended.console;
    }
  }
  ResetRunState();
  return outcome;
}

}  // namespace in_process
