#pragma once
// The native protocol, the library's own: three or four arguments (input, output, answer and
// an optional result file), and the verdict shown as one console line in PC colours, or as
// the result file's three keyed lines when one is named, ended with the exit codes 0, 1, 2, 5
// and the partial codes. It lives with the judges' protocols (checklib::protocols), which
// checklib::checklib brings to every consumer; checklib/checklib.h includes this header.
#include "checklib/run_checker.h"
#include "checklib/verdict.h"

namespace checklib {

// The native start: a wrong argument count ends the run as a checker failure with the usage
// text; so does a result file that is the input, output or answer file under any name (a
// link, another path), before any file is opened, so that nothing of the jury's is
// overwritten. The streams are opened in order, and a missing output file ends the run as a
// presentation error. The native reporter shows the verdict, unless a reporter was chosen
// before (UseReporter).
void InitCheckLibrary();

// The console line in its colours, the result file when one is named (a failure to write it
// becomes a checker failure on the console), and the exit codes. Its reset forgets the
// result file named.
extern const Reporter NativeReporter;

// {InitCheckLibrary, NativeReporter}.
extern const Protocol NativeProtocol;

// A checker's main under the native protocol:
//   int main(int argc, char** argv) { checklib::RunChecker(argc, argv, checker::VerifyAnswer); }
[[noreturn]] inline void RunChecker(int argc, char** argv, VerifyRoutine verify) {
  RunChecker(argc, argv, verify, NativeProtocol);
}

}  // namespace checklib
