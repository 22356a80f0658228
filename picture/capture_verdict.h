#pragma once
// Runs one check inside this process, exactly as the checker runs it (the library's start,
// then the verification), and catches the verdict on its way out: the end of the process is
// turned into an unwind back to the caller. Afterwards the verification's arrays and its
// decision record hold what the run read and decided. Throws nothing; writes nothing to the
// console of its own.
#include <string>

#include "picture/verdict_kind.h"

namespace picture {

struct CapturedVerdict {
  VerdictKind kind = VerdictKind::CheckerFailure;
  int exitCode = 5;
  std::string description;  // code page 866: "ok", "WA Неверный ответ", ...
  std::string comment;      // code page 866
};

// The checker's command line: input, output and answer file, no result file.
CapturedVerdict RunCheck(const char* inputPath, const char* outputPath, const char* answerPath);

}  // namespace picture
