#pragma once
// Runs one check inside this process, exactly as the checker runs it (the library's start,
// its arithmetic and command line, then the verification), with a reporter that keeps the
// verdict instead of showing it. The run goes through the one in-process seam
// (in_process/in_process_run.h): every module's run state is at its start-up zero before the
// check (streams closed, decision record cleared, language as nothing chose it) and again
// after it, so that each call sees only its own files. What the run read and decided comes
// back as a copy of the verification's decision record. Throws nothing; writes nothing to
// the console.
#include <checklib/checklib.h>

#include <string>
#include <vector>

#include "checker/decision_record.h"

namespace picture {

// The library's own verdict, as its policy decided it.
struct CapturedVerdict {
  checklib::VerdictKind kind = checklib::VerdictKind::CheckerFailure;
  std::string description;  // code page 866: "ok", "WA Неверный ответ", ...
  std::string comment;      // code page 866
};

struct CheckSeen {
  CapturedVerdict verdict;
  checker::DecisionRecord record{};                               // as the run left it
  checklib::Language language = checklib::Language::Russian;  // the run's, for every text shown
};

// Where the files of one check stand on a command line, by argument position, as a
// protocol's layout places them: the output from standard input (the platform's own) where
// `output` is 0, an empty answer where `answer` is 0 (the cut checks never read it), the
// validator flags from `firstFlag` on (0: none).
struct CheckArguments {
  int input;
  int output;
  int answer;
  int firstFlag;
};

// The check of a tool's own command line (main's, as the system gave it: on Windows each
// name then is the exact UTF-16 argument, opened by it and shown by the name rule).
//
// The validator flags are read as a Kattis-format validator reads them: the rule is the
// last `rule=`, else CUTS_RULE's, the language the last `lang=`, else CHECKLIB_LANG's (a
// value naming neither: the checker's failure, naming it); other flags are ignored.
CheckSeen RunCheck(int argc, char** argv, const CheckArguments& arguments);

// The same check for a tool that ends with it: `then` gets what the check saw where the check
// ends, and the process ends with the exit code `then` returns (in_process::RunThenEnd:
// nothing is unwound). Never returns.
[[noreturn]] void RunCheckThenEnd(int argc, char** argv, const CheckArguments& arguments, int (*then)(const CheckSeen& seen));

// The same for files by name, as a test gives them: a null output is standard input, a null
// answer an empty one, the flags behind them.
CheckSeen RunCheck(const char* inputPath, const char* outputPath, const char* answerPath,
                   const std::vector<std::string>& validatorFlags = {});

}  // namespace picture
