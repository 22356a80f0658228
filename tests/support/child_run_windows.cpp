// The Windows form of a child run. Windows cannot fork, so the piece runs in this process:
// the platform's end-of-process hook turns the exit into an exception caught here, standard
// error (the system's handle and the C runtime's descriptor 2, in binary mode) points at a
// temporary file for the run, and the working folder is changed and put
// back. Privileges cannot be dropped; a read-only file binds every user on Windows anyway.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <filesystem>

#include "platform/command_line.h"
#include "platform/process_exit.h"
#include "tests/support/capture_file_windows.h"
#include "tests/support/child_run.h"
#include "tests/support/cp866_reference.h"
#include "tests/support/in_process_run.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;

struct ChildRunEnded {
  std::uint8_t code;
};

[[noreturn]] void ThrowChildRunEnded(std::uint8_t code) { throw ChildRunEnded{code}; }

// Puts standard error, the working folder and the library back however the run ends.
class RunScope {
 public:
  RunScope(HANDLE capture, const std::string& workingDirectory)
      : savedError_(GetStdHandle(STD_ERROR_HANDLE)), savedDescriptor_(_dup(2)), savedFolder_(fs::current_path()) {
    HANDLE copy = nullptr;
    DuplicateHandle(GetCurrentProcess(), capture, GetCurrentProcess(), &copy, 0, FALSE, DUPLICATE_SAME_ACCESS);
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(copy), _O_BINARY);
    _dup2(descriptor, 2);
    _close(descriptor);
    _setmode(2, _O_BINARY);
    SetStdHandle(STD_ERROR_HANDLE, capture);
    if (!workingDirectory.empty()) fs::current_path(fs::path(std::u8string(workingDirectory.begin(), workingDirectory.end())));
  }
  ~RunScope() {
    if (savedDescriptor_ >= 0) {
      _dup2(savedDescriptor_, 2);
      _close(savedDescriptor_);
    }
    SetStdHandle(STD_ERROR_HANDLE, savedError_);
    std::error_code ignored;
    fs::current_path(savedFolder_, ignored);
    ResetRunState();
  }
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;

 private:
  HANDLE savedError_;
  int savedDescriptor_;
  fs::path savedFolder_;
};

}  // namespace

ChildOutcome RunInChild(const ChildOptions& options, const std::function<void()>& body) {
  platform::SetEndProcessHook(ThrowChildRunEnded);
  const HANDLE capture = CreateCaptureFile(L"err", false);
  std::vector<const char*> argv;
  for (const std::string& argument : options.commandLine) argv.push_back(argument.c_str());
  argv.push_back(nullptr);
  ChildOutcome outcome;
  {
    RunScope scope(capture, options.workingDirectory);
    platform::RecordCommandLine(static_cast<int>(options.commandLine.size()), argv.data());
    ResetRunState();
    try {
      body();
      outcome.exitCode = 99;
    } catch (const ChildRunEnded& ended) {
      outcome.exitCode = ended.code;
    }
  }
  outcome.console = ReadBack(capture);
  CloseHandle(capture);
  return outcome;
}

std::string Cp866(std::string_view utf8) { return Utf8ToCp866(utf8); }

}  // namespace testing_support
