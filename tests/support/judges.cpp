/*
 * Translates one set of test files into the command line, standard input and environment each
 * judge uses, and gathers the results in a table. Callers pick a row and call its invocation to
 * get a JudgeRun, which they may pass to chooseEnglish before running it.
 */
#include "tests/support/judges.h"

namespace testing_support {
namespace {

JudgeRun Kattis(const std::string& program, const JudgeFiles& files) {
  // The separator is added here, so feedbackFolder must come without one. The contestant's output
  // is no argument: it arrives on standard input.
  JudgeRun run(program, {files.input, files.answer, files.feedbackFolder + "/"});
  run.standardInput = files.output;
  run.workingDirectory = files.workingDirectory;
  return run;
}

JudgeRun Cms(const std::string& program, const JudgeFiles& files) {
  JudgeRun run(program, {files.input, files.answer, files.output});
  run.workingDirectory = files.workingDirectory;
  return run;
}

JudgeRun Ejudge(const std::string& program, const JudgeFiles& files) {
  // The output precedes the answer here, the reverse of the cms order.
  JudgeRun run(program, {files.input, files.output, files.answer});
  run.workingDirectory = files.workingDirectory;
  run.environment.push_back("EJUDGE=1");
  return run;
}

JudgeRun Boca(const std::string& program, const JudgeFiles& files) {
  JudgeRun run(program, {files.output, files.answer, files.input});
  run.workingDirectory = files.workingDirectory;
  return run;
}

// The machine's (or, for ejudge, the problem's checker_env) environment: CHECKLIB_LANG.
void EnglishByEnvironment(JudgeRun& run) { run.environment.push_back("CHECKLIB_LANG=en"); }

}  // namespace

std::vector<Judge> AllJudges(const std::string& kattis, const std::string& cms, const std::string& ejudge,
                             const std::string& boca) {
  using enum Recorded;
  // The paired verdicts are presentation error, then checker failure: boca keeps the first and
  // files the second as RuntimeError.
  return {
      {"kattis", kattis, Kattis, KattisRecord, WrongAnswer, JudgeError, Unchanged, EnglishByEnvironment},
      {"cms", cms, Cms, CmsRecord, WrongAnswer, JudgeError, Unchanged, nullptr},
      {"ejudge", ejudge, Ejudge, EjudgeRecord, PresentationError, JudgeError, EjudgeComment, EnglishByEnvironment},
      {"boca", boca, Boca, BocaRecord, PresentationError, RuntimeError, BocaEscaped, EnglishByEnvironment},
  };
}

}  // namespace testing_support
