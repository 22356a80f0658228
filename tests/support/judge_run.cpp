/*
 * Runs a program in a child process with just the arguments, environment and standard descriptors
 * a run describes, then reports how it ended and what it wrote. The parent builds the pointer
 * arrays, forks, waits, and reads the captured output back from temporary files. A setup failure
 * in the child surfaces as exit code 96, 97 or 98.
 */
#include "tests/support/judge_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "tests/support/temp_dir.h"

namespace testing_support {
namespace {

// In the child: puts `path` (opened with `flags`) on `descriptor`, or closes it.
void Redirect(int descriptor, const std::string& path, int flags, bool closed) {
  if (closed || path.empty()) {
    close(descriptor);
    return;
  }
  const int opened = open(path.c_str(), flags, 0644);
  if (opened < 0) _exit(96);
  // With descriptor 0 closed, opening the output capture yields 0, which is copied to 1 and
  // closed. A file already on its target must stay open.
  if (opened != descriptor) {
    dup2(opened, descriptor);
    close(opened);
  }
}

}  // namespace

JudgeOutcome RunAsJudge(const JudgeRun& run) {
  TempDir captures;
  const std::string outPath = captures.File("stdout");
  const std::string errPath = captures.File("stderr");
  std::vector<const char*> argv{run.program.c_str()};
  for (const std::string& argument : run.arguments) argv.push_back(argument.c_str());
  argv.push_back(nullptr);
  std::vector<const char*> envp;
  for (const std::string& variable : run.environment) envp.push_back(variable.c_str());
  envp.push_back(nullptr);

  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    // Redirection precedes chdir, so a relative input path resolves in the caller's folder.
    Redirect(STDIN_FILENO, run.standardInput, O_RDONLY, false);
    Redirect(STDOUT_FILENO, outPath, O_WRONLY | O_CREAT | O_TRUNC, run.standardOutputClosed);
    Redirect(STDERR_FILENO, errPath, O_WRONLY | O_CREAT | O_TRUNC, run.standardErrorClosed);
    if (!run.workingDirectory.empty() && chdir(run.workingDirectory.c_str()) != 0) _exit(98);
    execve(run.program.c_str(), const_cast<char* const*>(argv.data()), const_cast<char* const*>(envp.data()));
    // Reached only if execve fails; _exit skips the test program's exit handlers.
    _exit(97);
  }
  int status = 0;
  waitpid(child, &status, 0);
  JudgeOutcome outcome;
  if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
  outcome.standardOutput = ReadFileBytes(outPath);
  outcome.standardError = ReadFileBytes(errPath);
  return outcome;
}

}  // namespace testing_support
