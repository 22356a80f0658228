#pragma once
// Runs a piece of the checker in a forked child, as a judging system would see it: the
// exit code and every byte written to standard error. The child runs under the C locale
// (code page 866 bytes unchanged on the console) with the library's state zeroed, and its
// command line is the given one.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct ChildOutcome {
  int exitCode = -1;  // -1: the child did not exit normally
  std::string console;
};

struct ChildOptions {
  ChildOptions(std::vector<std::string> commandLine, std::string workingDirectory = "")  // NOLINT
      : commandLine(std::move(commandLine)), workingDirectory(std::move(workingDirectory)) {}

  std::vector<std::string> commandLine;  // argument 0 first
  std::string workingDirectory;          // empty: unchanged
  bool dropPrivileges = false;           // as root: run as an unprivileged user
};

// `body` must end the process (through Finish); returning from it is exit code 99.
ChildOutcome RunInChild(const ChildOptions& options, const std::function<void()>& body);

// Reads a descriptor to its end, then closes it.
std::string DrainDescriptor(int descriptor);

// Converts readable UTF-8 text into the code page 866 bytes the checker writes.
std::string Cp866(std::string_view utf8);

}  // namespace testing_support
