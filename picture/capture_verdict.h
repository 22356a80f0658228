#pragma once
// Runs one check inside this process, exactly as the checker runs it (the library's start,
// its arithmetic and command line, then the verification), with a reporter that keeps the
// verdict instead of showing it: the end of the run unwinds back to the caller through the
// end-of-process seam. Afterwards the verification's decision record holds
// what the run read and decided. Throws nothing; writes nothing to the console; the native
// reporter is back in use when it returns.
#include <checklib/checklib.h>

#include <string>
#include <vector>

namespace picture {

// The library's own verdict, as its policy decided it.
struct CapturedVerdict {
  checklib::VerdictKind kind = checklib::VerdictKind::CheckerFailure;
  std::string description;  // code page 866: "ok", "WA Неверный ответ", ...
  std::string comment;      // code page 866
};

// The checker's command line: input, output and answer file, no result file. The validator
// flags are read as a Kattis-format validator reads them: the rule is the last `rule=`, else
// CUTS_RULE's, the language the last `lang=`, else CHECKLIB_LANG's (a value naming neither:
// the checker's failure, naming it); other flags are ignored.
CapturedVerdict RunCheck(const char* inputPath, const char* outputPath, const char* answerPath,
                         const std::vector<std::string>& validatorFlags = {});

}  // namespace picture
