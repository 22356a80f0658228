#pragma once
// Runs whole checks in one process: the end of the process becomes an exception that
// carries the exit code back here, and every module's run state is reset around each run.
// The console lines go to standard error unless captured; run the targets with
// -close_fd_mask=2 to silence them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "harness/in_process_run.h"

namespace fuzzing {

// Runs `body` as a check with the given command line (argument 0 first); returns the exit
// code it ended with, or -1 when it returned without ending.
int RunCheck(const std::vector<std::string>& commandLine, const std::function<void()>& body);

// The same, with the console bytes of the run captured.
testing_support::InProcessOutcome RunCheckCapturingConsole(const std::vector<std::string>& commandLine,
                                                           const std::function<void()>& body);

// A folder of its own for the files of the runs, made once.
const std::string& WorkFolder();

void WriteFile(const std::string& path, const std::uint8_t* bytes, std::size_t count);
std::string ReadFile(const std::string& path);

}  // namespace fuzzing
