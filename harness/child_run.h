#pragma once
// The one child runner of the tests and the fuzz targets: runs a program (the checker, a
// judge's executable, a tool such as a browser), or a piece of the library, in a child
// process as a judging system would see it: the exit code (or signal), every byte written to
// standard error and standard output, and the result file. The child's environment is
// exactly the given one (the C locale by default), its standard input /dev/null unless
// asked otherwise, its standard error a memory file or, when asked, a pseudo-terminal in
// raw mode (no line-end translation, so the bytes read are the bytes written). A signal to
// this process (a fuzzer's timer) never cuts a wait or a read short. Throws
// std::runtime_error when the child cannot be started.
//
// Windows cannot fork: RunInChild runs the piece in this process, and RunProgram starts a
// process with the command line, working folder, standard input and result file asked for.
// Its environment is this process's with the options' NAME=value each set over it, and
// without the variables the checker and the picture tools read (CUTS_RULE, CHECKLIB_LANG,
// NO_COLOR) unless the options give them; PATH stays this process's (the options' is a
// POSIX one). The options a judging system on Windows has no use for (terminal, closed
// descriptors, feed, dropped privileges) throw std::logic_error.
#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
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
  std::string standardInput = "/dev/null";  // the file read as standard input; empty: this process's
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
  // runs; the write end is closed after. WriteToChild writes into it.
  std::function<void(pid_t child, int writeEnd)> feed;
  int feedInto = 3;
};

// Executes `program` with the options' command line (argument 0 as the options give it).
ChildOutcome RunProgram(const std::string& program, const ChildOptions& options);

// Forks and runs `body` with the library's state zeroed, the options' command line recorded
// and the native reporter chosen, as in a native checker (a body may choose another); `body`
// must end the process (through Finish), returning from it is exit code 99.
ChildOutcome RunInChild(const ChildOptions& options, const std::function<void()>& body);

#if !defined(_WIN32)
// This process's environment, NAME=value each: for a tool that needs more than the bare one.
std::vector<std::string> ThisEnvironment();

// Reads a descriptor to its end (or its first error), then closes it.
std::string DrainDescriptor(int descriptor);

// Writes all the bytes unless the reader went away; gives how many were taken.
std::size_t WriteToChild(int writeEnd, std::string_view bytes);
#endif

// Converts readable UTF-8 text into the code page 866 bytes the checker writes.
std::string Cp866(std::string_view utf8);

}  // namespace testing_support
