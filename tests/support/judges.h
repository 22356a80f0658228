#pragma once
// How each judging system invokes its checker, from the systems' documentation: argument
// order, where the contestant's output comes from, the feedback folder (with its trailing
// separator), a working directory of its own and a bare environment.
#include <string>
#include <vector>

#include "tests/support/judge_models.h"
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
  // What the judge records from the run (judge_models.h).
  JudgeModel model;
  // What it files a presentation error and a checker failure as.
  Recorded presentationError;
  Recorded checkerFailure;
  // A text as the judge shows it where a person reads the reason (judge_models.h).
  std::string (*shown)(const std::string& text);
  // How a run is made to speak English where the judge lets a run choose; null where it
  // lets none (the checker speaks the language it was built with).
  void (*chooseEnglish)(JudgeRun& run);
};

// The four, with the paths of the built executables. A new judge is a row here, with its
// model.
std::vector<Judge> AllJudges(const std::string& kattis, const std::string& cms, const std::string& ejudge,
                             const std::string& boca);

}  // namespace testing_support
