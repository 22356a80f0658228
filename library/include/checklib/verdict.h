#pragma once
// A verdict as the library decides it, and the reporter that shows it and ends the run.
// Finish applies the library's verdict policy (finish.h) and hands the Verdict to the
// reporter in use; a reporter only shows what it is given: it decides nothing, allocates
// nothing, and ends the process. Every reporter lives with its protocol (the native one, and
// the judges', in the protocols library); the library itself writes nothing.
#include <cstdint>
#include <string_view>

#include "checklib/text.h"
#include "checklib/verdict_codes.h"

namespace checklib {

enum class VerdictKind : std::uint8_t { Accepted, WrongAnswer, PresentationError, CheckerFailure, Partial };

struct Verdict {
  VerdictKind kind;
  VerdictCode code;     // the final code: 0, 1, 2, 5, or the partial code as given
  bool trailingOutput;  // the presentation error found by the trailing-output test
  Text description;     // code page 866: "ok", "WA Неверный ответ", "ОШИБКА", "PC1 Частично…"
  Text comment;         // code page 866: the caller's comment, or the library's replacement
};

struct Reporter {
  // Shows the verdict and ends the run; must not return (if it does, the run ends as a
  // checker failure with exit code 5).
  void (*report)(const Verdict& verdict);
  // Puts the reporter's own state back as at process start, for a process that runs more
  // than one check (ResetCheckLibrary); null for none.
  void (*reset)() = nullptr;
};

// Chooses the reporter of every later Finish; call it before the check starts (RunChecker
// does, with its protocol's). While none is chosen, or one whose `report` is null, Finish
// shows nothing and ends the run with exit code 5.
void UseReporter(const Reporter& reporter);
// Whether one is chosen (a protocol's start leaves a caller's own choice alone).
[[nodiscard]] bool ReporterChosen();

// The checker failure with this comment: "ОШИБКА", code 5.
[[nodiscard]] Verdict CheckerFailureVerdict(const Text& comment);

// The comment of a checker failure whose result could not be written where the judging
// system reads it (the native result file, a judge's feedback file): "Невозможно создать
// файл с результатом проверки " and the file's name.
[[nodiscard]] Text ResultFileFailure(std::string_view fileName);

// The last step of a reporter: closes the three streams, except after a checker failure
// (the end of the process releases them then), and ends the process with `exitCode`.
[[noreturn]] void EndRun(const Verdict& verdict, std::uint8_t exitCode);

}  // namespace checklib
