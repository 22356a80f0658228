#pragma once
// Runs the checker, or a piece of it, in a child process as a judging system would see it:
// the exit code (or signal), every byte written to standard error and standard output, and
// the result file. The child's environment is exactly the given one (the C locale by default), its
// standard error a pipe or, when asked, a pseudo-terminal in raw mode (no line-end
// translation, so the bytes read are the bytes written).
#include <sys/types.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct ChildOutcome {
  int exitCode = -1;  // -1: the child did not exit normally
  int signal = 0;     // the signal that ended it, if one did
  std::string console;
  std::string standardOutput;
  bool resultWritten = false;
  std::string result;
};

struct ChildOptions {
  ChildOptions(std::vector<std::string> commandLine, std::string workingDirectory = "")  // NOLINT
      : commandLine(std::move(commandLine)), workingDirectory(std::move(workingDirectory)) {}

  std::vector<std::string> commandLine;  // argument 0 first
  std::string workingDirectory;          // empty: unchanged
  std::vector<std::string> environment{"LC_ALL=C", "PATH=/usr/bin:/bin"};  // NAME=value, all of it
  bool dropPrivileges = false;           // as root: run as an unprivileged user
  bool terminal = false;                 // standard error on a pseudo-terminal
  std::string standardInput;             // a file to read as standard input; empty: this process's
  bool standardInputClosed = false;
  bool standardOutputClosed = false;
  bool standardErrorClosed = false;
  // Standard output or error a pipe whose reading end is already closed, as when a judge
  // has stopped reading: a write fails (or raises SIGPIPE, left at its default).
  bool standardOutputBroken = false;
  bool standardErrorBroken = false;
  std::string resultFile;                // read after the run when it exists; relative to the folder
  // When set, the child's descriptor `feedInto` (3, or 0 for standard input) is the read end
  // of a pipe, and this is called with the child's id and the write end while the child
  // runs; the write end is closed after.
  std::function<void(pid_t child, int writeEnd)> feed;
  int feedInto = 3;
};

// Executes `program` with the options' command line.
ChildOutcome RunProgram(const std::string& program, const ChildOptions& options);

// Forks and runs `body` with the library's state zeroed and the options' command line
// recorded; `body` must end the process (through Finish), returning from it is exit code 99.
ChildOutcome RunInChild(const ChildOptions& options, const std::function<void()>& body);

// Reads a descriptor to its end (or its first error), then closes it.
std::string DrainDescriptor(int descriptor);

// Converts readable UTF-8 text into the code page 866 bytes the checker writes.
std::string Cp866(std::string_view utf8);

}  // namespace testing_support
