#include "harness/child_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

#include "harness/cp866_reference.h"
#include "harness/in_process_run.h"
#include "harness/program_command.h"
#include "platform/command_line.h"
#include "platform/process_exit.h"

namespace testing_support {
namespace {

// The child's ends and the parent's. Standard output and a standard error that is no
// terminal go into memory files, read once the child is gone: a child never waits for
// this process to read, however much it writes.
struct Descriptors {
  int consoleRead = -1, consoleWrite = -1;  // one memory file, or a pseudo-terminal's master and its other side
  int out = -1;                             // a memory file
  int feedRead = -1, feedWrite = -1;
  int brokenOut = -1, brokenError = -1;     // writing ends of pipes nobody reads
};

int MemoryFile(const char* name) {
  const int file = memfd_create(name, MFD_CLOEXEC);
  if (file < 0) throw std::runtime_error("memfd_create failed");
  return file;
}

std::string ReadMemoryFile(int file) {
  std::string bytes;
  char buffer[4096];
  for (off_t at = 0;;) {
    const ssize_t count = pread(file, buffer, sizeof buffer, at);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(count));
    at += count;
  }
  close(file);
  return bytes;
}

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
    d.consoleRead = d.consoleWrite = MemoryFile("console");
  }
  d.out = MemoryFile("standard-output");
  const auto brokenPipe = [&] {
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    close(fds[0]);
    return fds[1];
  };
  if (options.standardOutputBroken) d.brokenOut = brokenPipe();
  if (options.standardErrorBroken) d.brokenError = brokenPipe();
  if (options.feed) {
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    d.feedRead = fds[0], d.feedWrite = fds[1];
  }
  return d;
}

// In a forked child: descriptors, folder, user and environment as asked. Exit codes 92 to
// 97 tell a set-up failure apart from anything the checker gives.
void PrepareChild(const ChildOptions& options, const Descriptors& d) {
  const int error = d.brokenError >= 0 ? d.brokenError : d.consoleWrite;
  const int out = d.brokenOut >= 0 ? d.brokenOut : d.out;
  if (options.standardErrorClosed ? close(STDERR_FILENO) != 0 : dup2(error, STDERR_FILENO) < 0) _exit(92);
  if (options.standardOutputClosed ? close(STDOUT_FILENO) != 0 : dup2(out, STDOUT_FILENO) < 0) _exit(93);
  if (options.standardInputClosed) {
    close(STDIN_FILENO);
  } else if (!options.standardInput.empty()) {
    const int in = open(options.standardInput.c_str(), O_RDONLY);
    if (in < 0 || dup2(in, STDIN_FILENO) < 0) _exit(93);
    close(in);
  }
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

std::string ReadWholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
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
  if (options.standardErrorClosed)
    posix_spawn_file_actions_addclose(&actions, STDERR_FILENO);
  else
    posix_spawn_file_actions_adddup2(&actions, d.brokenError >= 0 ? d.brokenError : d.consoleWrite, STDERR_FILENO);
  if (options.standardOutputClosed)
    posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
  else
    posix_spawn_file_actions_adddup2(&actions, d.brokenOut >= 0 ? d.brokenOut : d.out, STDOUT_FILENO);
  if (options.standardInputClosed)
    posix_spawn_file_actions_addclose(&actions, STDIN_FILENO);
  else if (!options.standardInput.empty())
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, options.standardInput.c_str(), O_RDONLY, 0);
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
  ProgramCommand command = CommandFor(program, options.commandLine);
  // Under qemu-user a spawn never reports a failed exec (the emulator's vfork is a fork, and
  // the child ends with 127): a program that cannot be executed is told apart first, from
  // the folder the child starts it in.
  const std::string started = command.path.starts_with('/') || options.workingDirectory.empty()
                                  ? command.path
                                  : options.workingDirectory + "/" + command.path;
  pid_t child = -1;
  const int failed = access(started.c_str(), X_OK) != 0
                         ? -1
                         : posix_spawn(&child, command.path.c_str(), &actions, &attributes, ArgvOf(command).data(),
                                       environment.data());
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
  if (options.terminal) close(d.consoleWrite);
  if (d.feedRead >= 0) close(d.feedRead);
  for (const int broken : {d.brokenOut, d.brokenError})
    if (broken >= 0) close(broken);
  if (options.feed) {
    options.feed(child, d.feedWrite);
    close(d.feedWrite);
  }
  ChildOutcome outcome;
  int status = 0;
  // A signal to this process (a fuzzer's timer) interrupts the wait: an unfinished wait
  // would read as exit code 0.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
  // A terminal keeps what was written until it is read; the read then ends at the side the
  // child closed.
  outcome.console = options.terminal ? DrainDescriptor(d.consoleRead) : ReadMemoryFile(d.consoleRead);
  outcome.standardOutput = ReadMemoryFile(d.out);
  if (!options.resultFile.empty()) {
    const std::string path = options.resultFile.front() == '/' || options.workingDirectory.empty()
                                 ? options.resultFile
                                 : options.workingDirectory + "/" + options.resultFile;
    outcome.resultWritten = access(path.c_str(), F_OK) == 0;
    if (outcome.resultWritten) outcome.result = ReadWholeFile(path);
  }
  return outcome;
}

// Whether a user who is neither the owner nor in the group may pass through every folder
// above `path`.
bool SearchableByAnyone(const std::filesystem::path& path) {
  for (std::filesystem::path folder = path.parent_path(); !folder.empty(); folder = folder.parent_path()) {
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0 || (status.st_mode & S_IXOTH) == 0) return false;
    if (folder == folder.root_path()) break;
  }
  return true;
}

// Copies of programs the unprivileged user could not reach (a build tree in root's home
// folder, or in a folder made by mktemp -d, is 0700), in one world-searchable folder
// removed when this process ends.
class ProgramCopies {
 public:
  ~ProgramCopies() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  std::string Of(const std::string& program) {
    if (const auto known = copies_.find(program); known != copies_.end()) return known->second;
    if (folder_.empty()) {
      std::string pattern = "/tmp/checker-programs-XXXXXX";
      if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
      chmod(pattern.c_str(), 0755);
      folder_ = pattern;
    }
    const std::string copy = folder_ + "/" + std::to_string(copies_.size()) + "-" +
                             std::filesystem::path(program).filename().string();
    std::filesystem::copy_file(program, copy);
    chmod(copy.c_str(), 0755);
    return copies_[program] = copy;
  }

 private:
  std::string folder_;
  std::map<std::string, std::string> copies_;
};

// The program as the unprivileged user can start it: itself, or a copy it can reach.
std::string ReachableCopy(const std::string& program) {
  const std::filesystem::path whole = std::filesystem::absolute(program);
  if (SearchableByAnyone(whole)) return program;
  static ProgramCopies copies;
  return copies.Of(whole.string());
}

}  // namespace

ChildOutcome RunProgram(const std::string& program, const ChildOptions& options) {
  const std::string started = options.dropPrivileges && geteuid() == 0 ? ReachableCopy(program) : program;
  // Chosen before the fork: under the emulator, which program to start is told by this
  // process's own file, which the unprivileged user may not be able to read.
  ProgramCommand command = CommandFor(started, options.commandLine);
  return Run(options, [&] {
    execv(command.path.c_str(), ArgvOf(command).data());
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
  for (;;) {
    const ssize_t count = read(descriptor, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
  close(descriptor);
  return bytes;
}

std::size_t WriteToChild(int writeEnd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = write(writeEnd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    done += static_cast<std::size_t>(written);
  }
  return done;
}

std::vector<std::string> ThisEnvironment() {
  std::vector<std::string> environment;
  for (char** variable = environ; *variable != nullptr; ++variable) environment.emplace_back(*variable);
  return environment;
}

std::string Cp866(std::string_view utf8) { return Utf8ToCp866(utf8); }

}  // namespace testing_support
