#pragma once
// Runs a built executable the way a judging system does: the exact argument list, standard
// input from a file (or none at all), a working directory of the judge's, a bare
// environment; captures the exit code and every byte of standard output and error.
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct JudgeRun {
  JudgeRun(std::string program, std::vector<std::string> arguments)
      : program(std::move(program)), arguments(std::move(arguments)) {}

  std::string program;
  std::vector<std::string> arguments;  // behind the program's path
  std::string argumentZero;            // empty: the program's path
  std::string standardInput = "/dev/null";  // empty: standard input closed
  std::string workingDirectory;             // empty: unchanged
  std::vector<std::string> environment = {"PATH=/usr/bin:/bin"};
  bool standardOutputClosed = false;
  bool standardErrorClosed = false;
  bool standardOutputBroken = false;  // a pipe whose reader is gone
  bool standardErrorBroken = false;
  bool dropPrivileges = false;        // as root: run as an unprivileged user
};

struct JudgeOutcome {
  int exitCode = -1;  // -1: ended by a signal
  int signal = 0;
  std::string standardOutput;
  std::string standardError;
};

JudgeOutcome RunAsJudge(const JudgeRun& run);

}  // namespace testing_support
