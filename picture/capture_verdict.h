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

// The files of one check. The output is read from standard input (the platform's own)
// where `outputPath` is null; the answer file, which the cut checks never read, is an empty
// stream where `answerPath` is null.
//
// The validator flags are read as a Kattis-format validator reads them: the rule is the
// last `rule=`, else CUTS_RULE's, the language the last `lang=`, else CHECKLIB_LANG's (a
// value naming neither: the checker's failure, naming it); other flags are ignored.
CheckSeen RunCheck(const char* inputPath, const char* outputPath, const char* answerPath,
                   const std::vector<std::string>& validatorFlags = {});

}  // namespace picture
