#include "tests/support/child_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/command_line.h"
#include "platform/process_exit.h"
#include "tests/support/cp866_reference.h"
#include "tests/support/in_process_run.h"
#include "tests/support/temp_dir.h"

namespace testing_support {
namespace {

// The child's ends (write ends, read end of the feed) and the parent's.
struct Descriptors {
  int consoleRead = -1, consoleWrite = -1;  // a pipe, or a pseudo-terminal's master and its other side
  int outRead = -1, outWrite = -1;
  int feedRead = -1, feedWrite = -1;
};

Descriptors MakeDescriptors(const ChildOptions& options) {
  Descriptors d;
  int fds[2];
  if (options.terminal) {
    d.consoleRead = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (d.consoleRead < 0 || grantpt(d.consoleRead) != 0 || unlockpt(d.consoleRead) != 0)
      throw std::runtime_error("no pseudo-terminal");
    d.consoleWrite = open(ptsname(d.consoleRead), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios mode;
    if (d.consoleWrite < 0 || tcgetattr(d.consoleWrite, &mode) != 0) throw std::runtime_error("no pseudo-terminal");
    cfmakeraw(&mode);
    if (tcsetattr(d.consoleWrite, TCSANOW, &mode) != 0) throw std::runtime_error("no raw pseudo-terminal");
  } else {
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    d.consoleRead = fds[0], d.consoleWrite = fds[1];
  }
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  d.outRead = fds[0], d.outWrite = fds[1];
  if (options.feed) {
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    d.feedRead = fds[0], d.feedWrite = fds[1];
  }
  return d;
}

// In a forked child: descriptors, folder, user and environment as asked. Exit codes 92 to
// 97 tell a set-up failure apart from anything the checker gives.
void PrepareChild(const ChildOptions& options, const Descriptors& d) {
  if (dup2(d.consoleWrite, STDERR_FILENO) < 0) _exit(92);
  if (dup2(d.outWrite, STDOUT_FILENO) < 0) _exit(93);
  if (d.feedRead >= 0 && dup2(d.feedRead, options.feedInto) < 0) _exit(94);
  if (!options.workingDirectory.empty() && chdir(options.workingDirectory.c_str()) != 0) _exit(95);
  if (options.dropPrivileges && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(96);
  std::signal(SIGPIPE, SIG_DFL);
  clearenv();
  for (const std::string& assignment : options.environment) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos) _exit(97);
    setenv(assignment.substr(0, equals).c_str(), assignment.substr(equals + 1).c_str(), 1);
  }
}

std::vector<char*> ArgumentVector(const std::vector<std::string>& commandLine) {
  std::vector<char*> argv;
  for (const std::string& argument : commandLine) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  return argv;
}

// A spawned program shares no memory with this process, and spawning copies none of it,
// which keeps it cheap from a large process (a fuzzer under the sanitizers).
pid_t Spawn(const std::string& program, const ChildOptions& options, const Descriptors& d) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, d.consoleWrite, STDERR_FILENO);
  posix_spawn_file_actions_adddup2(&actions, d.outWrite, STDOUT_FILENO);
  if (d.feedRead >= 0) posix_spawn_file_actions_adddup2(&actions, d.feedRead, options.feedInto);
  if (!options.workingDirectory.empty())
    posix_spawn_file_actions_addchdir_np(&actions, options.workingDirectory.c_str());
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  std::vector<char*> environment = ArgumentVector(options.environment);
  pid_t child = -1;
  const int failed = posix_spawn(&child, program.c_str(), &actions, &attributes,
                                 ArgumentVector(options.commandLine).data(), environment.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) throw std::runtime_error("cannot start " + program);
  return child;
}

ChildOutcome Run(const ChildOptions& options, const std::function<void()>& childMain, const std::string& program) {
  Descriptors d = MakeDescriptors(options);
  pid_t child;
  if (program.empty() || options.dropPrivileges) {
    child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
      PrepareChild(options, d);
      childMain();
      _exit(99);
    }
  } else {
    child = Spawn(program, options, d);
  }
  for (const int end : {d.consoleWrite, d.outWrite, d.feedRead})
    if (end >= 0) close(end);
  if (options.feed) {
    options.feed(child, d.feedWrite);
    close(d.feedWrite);
  }
  ChildOutcome outcome;
  // The checker writes only a short line, so draining one descriptor after the other
  // cannot block it. A terminal is read once the child is gone: its data stays in the
  // terminal until read, and the read then ends at the closed side.
  if (!options.terminal) outcome.console = DrainDescriptor(d.consoleRead);
  outcome.standardOutput = DrainDescriptor(d.outRead);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
  if (options.terminal) outcome.console = DrainDescriptor(d.consoleRead);
  if (!options.resultFile.empty()) {
    const std::string path = options.resultFile.front() == '/' || options.workingDirectory.empty()
                                 ? options.resultFile
                                 : options.workingDirectory + "/" + options.resultFile;
    outcome.resultWritten = FileExists(path);
    if (outcome.resultWritten) outcome.result = ReadFileBytes(path);
  }
  return outcome;
}

}  // namespace

ChildOutcome RunProgram(const std::string& program, const ChildOptions& options) {
  return Run(options, [&] {
    execv(program.c_str(), ArgumentVector(options.commandLine).data());
    _exit(98);
  }, program);
}

ChildOutcome RunInChild(const ChildOptions& options, const std::function<void()>& body) {
  return Run(options, [&] {
    static std::vector<char*> argv;
    argv = ArgumentVector(options.commandLine);
    platform::RecordCommandLine(static_cast<int>(options.commandLine.size()), argv.data());
    // A fork copies the parent's seam and whatever state its in-process checks left.
    platform::SetEndProcessHook(nullptr);
    ResetRunState();
    body();
  }, "");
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
