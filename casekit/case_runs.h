#pragma once
// One case folder run by one of a checker's executables, as its protocol's judge runs it; every
// difference from what the case expects goes to the checks.
//
// A case is a folder: input.txt, output.txt, answer.txt (any may be missing, to test that) and
// what the checker must say once for every protocol,
//   verdict     accepted, wrong-answer, presentation-error or checker-failure
//   message     the checker's line: a verdict's heading and, on a line of its own, its
//               comment; or the whole line where it has no comment (accepted, a failure)
//   message.en  the same run in English (CHECKLIB_LANG=en, or as the judge lets a run choose);
//               a case with neither is its verdict alone: one run, its exit code and record
//   reason, reason.en (optional) the words that must reach the judge's record
// from which each protocol's exit code and bytes are derived (judges.h, native_form.h).
// Where a protocol's bytes differ from that form, the case keeps them: expected/<judge>/ and
// expected.en/<judge>/ (exit, stdout, stderr, feedback/) for a judge; for the native protocol
// expected/ itself (exit; console and result, UTF-8 for code page 866; console.en, result.en)
// and args, the command line's arguments one per line, run in the case's own folder. The
// temporary folder of a judge's run reads as {root} in the expected bytes.
// CHECKLIB_UPDATE_CASES=1 rewrites the kept files from the actual runs, for review.
#include <filesystem>
#include <string>

#include "casekit/case_checks.h"

namespace testing_support {

// The native protocol. `expectedName` is the folder of the native bytes (expected, or
// another rule's run: expected-strict); a case without it is derived from its verdict and
// message, run with the files' whole paths as a judge would name them.
void RunNativeCase(CaseChecks& checks, const std::string& executable, const std::filesystem::path& caseDir,
                   const std::string& expectedName);

// A judge's protocol, named by its suffix in the list of judges (kattis, cms, ...): run as that
// judge runs it, and read by its model of what it records.
void RunJudgeCase(CaseChecks& checks, const std::string& judge, const std::string& executable,
                  const std::filesystem::path& caseDir);

}  // namespace testing_support
