#pragma once
// How each judging system invokes its checker, from the systems' documentation: argument
// order, where the contestant's output comes from, the feedback folder (with its trailing
// separator), a working directory of its own and a bare environment.
#include <string>
#include <vector>

#include "casekit/judge_models.h"
#include "casekit/judge_run.h"

namespace testing_support {

// The files of one test and the folders the judge provides.
struct JudgeFiles {
  std::string input;
  std::string output;
  std::string answer;
  std::string feedbackFolder;    // Kattis format only; created empty by the caller
  std::string workingDirectory;  // the judge's, never the checker's
};

// Where a judge expects a checker's message line and what it makes of it, from the judge's
// documentation (written here, not read from the protocol table, so that a row that drifts
// from its judge fails): the exit code of each verdict, the channels of a verdict's line and
// of a checker failure's, and the score line before a verdict's message.
enum JudgeChannel : unsigned {
  OnStandardOutput = 1,
  OnStandardError = 2,
  InJudgeMessage = 4,  // feedback/judgemessage.txt
  InJudgeError = 8,    // feedback/judgeerror.txt
};

struct JudgeForm {
  int accepted, wrongAnswer, presentationError, checkerFailure;  // exit codes
  unsigned verdictChannels;
  unsigned failureChannels;
  // A verdict's line is its comment alone where it has one (the judge names the verdict).
  bool commentAlone;
  const char* acceptedScore;  // the first line of standard output for a verdict; null: none
  const char* rejectedScore;
  // The judge keeps only the start of a long line (BOCA: 200 bytes with its prefix), so the
  // checker shows a long line cut where the native console line is whole.
  bool cutsLongLine;
};

// Another command line the judge builds for the same test, by a setting of the task or the
// problem; it must judge as the judge's usual one does, byte for byte.
struct JudgeVariant {
  const char* setting;
  JudgeRun (*invocation)(const std::string& program, const JudgeFiles& files);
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
  // What it expects of the checker's bytes, from which a case's expected bytes are derived.
  JudgeForm form;
  // The other command lines it builds for a test with an answer.
  std::vector<JudgeVariant> variants = {};
};

// Every judge of the build, in the order of CHECKLIB_JUDGES (checklib/protocols.h), from
// "<suffix>=<executable>|..." (JUDGE_PROGRAMS, written by tests/CMakeLists.txt from the same
// list). Each one's invocation and model are the judge's own facts, written here by name; a
// row of the list without them throws, so a new judge cannot go untested.
std::vector<Judge> AllJudges(const std::string& programs);

}  // namespace testing_support
