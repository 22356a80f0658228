#pragma once
// Runs checks inside this process, as the picture tools, the harnesses, the unit tests and the
// fuzz targets do: the one end-of-process seam, a part the shipped picture tools link. While a
// seam is alive the end of the process becomes a RunEnded exception that carries the exit
// code and the console bytes the run wrote (captured from standard error when asked), and
// every module's run state is reset around each check so that one check never sees
// another's: the three streams closed, the console, the reporter, the result file, the
// language (as nothing chose it) and the cut checks' decision record all as at process
// start. Throws and allocates: never on a checker's run path.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace in_process {

// Thrown where the process would have ended; what() names the exit code and the console line.
struct RunEnded : std::runtime_error {
  RunEnded(int code, std::string console);
  int exitCode;
  std::string console;  // the bytes as written
};

// While alive, the end of the process throws RunEnded; with captureConsole, standard error
// goes into a buffer that the exception takes. Not nested; a forked child must not keep it.
class EndOfProcessSeam {
 public:
  explicit EndOfProcessSeam(bool captureConsole = true);
  ~EndOfProcessSeam();
  EndOfProcessSeam(const EndOfProcessSeam&) = delete;
  EndOfProcessSeam& operator=(const EndOfProcessSeam&) = delete;
};

// Every module's run state back to its start-up zero: console, library (streams closed,
// language unchosen, the native reporter chosen as a native checker's start does), cut checks
// (decision record cleared).
void ResetRunState();

struct InProcessOutcome {
  int exitCode = -1;  // -1: the body returned without ending the run
  std::string console;
};

// Records the command line (argument 0 first), resets the run state, runs `body` under a
// seam and resets again.
InProcessOutcome RunInProcess(const std::vector<std::string>& commandLine, const std::function<void()>& body,
                              bool captureConsole);

// The same for a body that records its own command line (RunChecker does): a tool's check
// of main's own arguments, which on Windows stand for the exact UTF-16 names.
InProcessOutcome RunInProcess(const std::function<void()>& body, bool captureConsole);

// For a tool whose process ends with its one check: resets the run state and runs `body`
// (which records its own command line); where the process would end, `then` runs instead,
// given the exit code (-1 where the body returned), and the process ends with the code
// `then` returns. Nothing is unwound, as nothing is where a checker ends: a throw across the
// check's frames reads the unwinder's tables, and in a process that lives a millisecond
// paging them in costs more than much of the tool's own work. The console is not captured.
// Not within a seam, and never returns.
[[noreturn]] void RunThenEnd(const std::function<void()>& body, int (*then)(int exitCode));

}  // namespace in_process
