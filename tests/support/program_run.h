#pragma once
// Runs a built program as a user or a judging system would: its own process, a working
// folder, the C locale, optional standard input from a file; gives the exit code and every
// byte it wrote.
#include <string>
#include <vector>

namespace testing_support {

struct ProgramOutcome {
  int exitCode = -1;  // -1: it did not exit normally
  std::string standardOutput;
  std::string standardError;
};

ProgramOutcome RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& directory, const std::string& standardInput = "/dev/null");

}  // namespace testing_support
