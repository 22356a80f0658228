#include "tests/support/child_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/command_line.h"
#include "tests/support/cp866_reference.h"
#include "tests/support/library_reset.h"

namespace testing_support {
namespace {

[[noreturn]] void RunChildBody(const ChildOptions& options, const std::function<void()>& body, int consoleFd) {
  dup2(consoleFd, STDERR_FILENO);
  close(consoleFd);
  setenv("LC_ALL", "C", 1);
  if (!options.workingDirectory.empty() && chdir(options.workingDirectory.c_str()) != 0) _exit(98);
  if (options.dropPrivileges && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(97);
  static std::vector<const char*> argv;
  argv.clear();
  for (const std::string& argument : options.commandLine) argv.push_back(argument.c_str());
  argv.push_back(nullptr);
  platform::RecordCommandLine(static_cast<int>(options.commandLine.size()), argv.data());
  ResetLibraryState();
  body();
  _exit(99);
}

}  // namespace

ChildOutcome RunInChild(const ChildOptions& options, const std::function<void()>& body) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    close(pipeFds[0]);
    RunChildBody(options, body, pipeFds[1]);
  }
  close(pipeFds[1]);
  ChildOutcome outcome;
  outcome.console = DrainDescriptor(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
  return outcome;
}

std::string DrainDescriptor(int descriptor) {
  std::string bytes;
  char buffer[4096];
  ssize_t count;
  while ((count = read(descriptor, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<std::size_t>(count));
  close(descriptor);
  return bytes;
}

std::string Cp866(std::string_view utf8) { return Utf8ToCp866(utf8); }

}  // namespace testing_support
