/*
 * Translates a judge's run into the child harness's options, runs the program once and returns its
 * exit code, signal and output.
 */
#include "casekit/judge_run.h"

#include "harness/child_run.h"

namespace testing_support {

JudgeOutcome RunAsJudge(const JudgeRun& run) {
  // An argumentZero replaces only the first command-line entry; RunProgram below still gets
  // run.program.
  ChildOptions options({run.argumentZero.empty() ? run.program : run.argumentZero}, run.workingDirectory);
  options.commandLine.insert(options.commandLine.end(), run.arguments.begin(), run.arguments.end());
  options.environment = run.environment;
  options.standardInput = run.standardInput;
  options.standardInputClosed = run.standardInput.empty();
  options.standardOutputClosed = run.standardOutputClosed;
  options.standardErrorClosed = run.standardErrorClosed;
  options.standardOutputBroken = run.standardOutputBroken;
  options.standardErrorBroken = run.standardErrorBroken;
  options.dropPrivileges = run.dropPrivileges;
  const ChildOutcome outcome = RunProgram(run.program, options);
  // Filled by position in JudgeOutcome's field order: swapping the two strings would still
  // compile. The console becomes standardError.
  return {outcome.exitCode, outcome.signal, outcome.standardOutput, outcome.console};
}

}  // namespace testing_support
