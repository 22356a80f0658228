#pragma once
// Runs a program as a judging system on Windows does: a new process with its own command
// line and working folder, standard output and standard error each captured into a file,
// standard input empty. Names and arguments are UTF-8 and reach the program as UTF-16.
#include <string>
#include <vector>

namespace testing_support {

struct ProgramOutcome {
  int exitCode = -1;  // -1: the program could not be started
  std::string standardError;
  std::string standardOutput;
};

// `commandLine` holds argument 0 first; the program is started from `program`, whatever
// argument 0 says.
ProgramOutcome RunProgram(const std::string& program, const std::vector<std::string>& commandLine,
                          const std::string& workingDirectory);

}  // namespace testing_support
