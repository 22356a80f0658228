#pragma once
// The library-owned start of a checker: prepares the 80-bit arithmetic, makes a write to a
// pipe nobody reads fail instead of ending the process (so a judge that stopped reading a
// message never takes the exit code with it), records the command line, chooses the
// protocol's reporter, lets the protocol take the command line and open the three streams
// (InitCheckLibrary for the native one), then runs the checker's own verification. Never
// returns: every path ends through Finish.
//
// A checker's main is one line (checklib_add_checker writes it):
//   int main(int argc, char** argv) { checklib::RunChecker(argc, argv, checker::VerifyAnswer, checklib::NativeProtocol); }
#include "checklib/verdict.h"

namespace checklib {

// The checker's verification: reads the streams and ends the run through Finish. One that
// returns ends the run as a checker failure ("Проверка закончилась без вердикта").
using VerifyRoutine = void (*)();

// How a judging system talks to the checker: which arguments name which file (and where
// the output comes from), and how the verdict is shown. The verification never sees it.
struct Protocol {
  // Takes the command line (ArgumentCount, Argument) and opens inputFile, outputFile and
  // answerFile, or ends the run through Finish.
  void (*start)();
  Reporter reporter;
};

// The protocols are the protocols library's (checklib::protocols, which checklib::checklib
// brings along): the native one and its three-argument RunChecker in
// checklib/native_protocol.h, the judges' in checklib/protocols.h.
[[noreturn]] void RunChecker(int argc, char** argv, VerifyRoutine verify, const Protocol& protocol);

}  // namespace checklib
