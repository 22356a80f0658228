/*
 * Forks a child whose outputs are two pipes, reads both to the end in the parent, then collects
 * the exit status.
 */
#include "tests/support/program_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

#include "tests/support/child_run.h"
#include "tests/support/program_command.h"

namespace testing_support {

ProgramOutcome RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& directory, const std::string& standardInput) {
  int outPipe[2], errPipe[2];
  if (pipe(outPipe) != 0 || pipe(errPipe) != 0) throw std::runtime_error("pipe failed");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    // Opened before the chdir, so a relative input path counts from the caller's folder. Codes 96,
    // 98 and 97 mark a failed input, folder change and exec.
    const int input = open(standardInput.c_str(), O_RDONLY);
    if (input < 0 || dup2(input, STDIN_FILENO) < 0) _exit(96);
    dup2(outPipe[1], STDOUT_FILENO);
    dup2(errPipe[1], STDERR_FILENO);
    close(outPipe[0]);
    close(errPipe[0]);
    if (!directory.empty() && chdir(directory.c_str()) != 0) _exit(98);
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    ProgramCommand command = CommandFor(program, argv);
    setenv("LC_ALL", "C", 1);
    execv(command.path.c_str(), ArgvOf(command).data());
    _exit(97);
  }
  // While the parent held a write end, its own reads would never see the end of the pipe.
  close(outPipe[1]);
  close(errPipe[1]);
  ProgramOutcome outcome;
  // Both pipes at once: a program may fill either.
  std::thread errors([&] { outcome.standardError = DrainDescriptor(errPipe[0]); });
  outcome.standardOutput = DrainDescriptor(outPipe[0]);
  errors.join();
  int status = 0;
  // Waiting comes after the draining: a child blocked on a full pipe would never exit.
  waitpid(child, &status, 0);
  // A child ended by a signal keeps the initial -1.
  if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
  return outcome;
}

}  // namespace testing_support
