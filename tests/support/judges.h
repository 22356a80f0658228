#pragma once
// How each judging system invokes its checker, from the systems' documentation: argument
// order, where the contestant's output comes from, the feedback folder (with its trailing
// separator), a working directory of its own and a bare environment.
#include <string>
#include <vector>

#include "tests/support/judge_run.h"

namespace testing_support {

// The files of one test and the folders the judge provides.
struct JudgeFiles {
  std::string input;
  std::string output;
  std::string answer;
  std::string feedbackFolder;    // Kattis format only; created empty by the caller
  std::string workingDirectory;  // the judge's, never the checker's
};

struct Judge {
  std::string name;  // kattis, cms, ejudge, boca
  std::string program;
  JudgeRun (*invocation)(const std::string& program, const JudgeFiles& files);
};

// The four, with the paths of the built executables.
std::vector<Judge> AllJudges(const std::string& kattis, const std::string& cms, const std::string& ejudge,
                             const std::string& boca);

}  // namespace testing_support
