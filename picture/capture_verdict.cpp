// The verdict is taken from the console line the checker writes: standard error is sent to a
// temporary file for the length of the check, under the C locale, so the line arrives as the
// code page 866 bytes a judging system would capture. This file is the only place that knows
// how the verdict is obtained.
#include "picture/capture_verdict.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "checker/verify_answer.h"
#include "library/command_line_setup.h"
#include "library/messages.h"
#include "platform/command_line.h"
#include "platform/process_exit.h"

namespace picture {
namespace {

struct RunEnded {
  std::uint8_t code;
};

[[noreturn]] void UnwindRunEnd(std::uint8_t code) { throw RunEnded{code}; }

VerdictKind KindOfExitCode(int code) {
  switch (code) {
    case 0: return VerdictKind::Accepted;
    case 1: return VerdictKind::WrongAnswer;
    case 2: return VerdictKind::PresentationError;
    case 5: return VerdictKind::CheckerFailure;
    default: return VerdictKind::Partial;
  }
}

constexpr std::string_view kDescriptions[] = {
    checklib::messages::kDescriptionWrongAnswer, checklib::messages::kDescriptionPresentation,
    checklib::messages::kDescriptionFailure, checklib::messages::kDescriptionOk};

// The line is the description, a blank, the comment, a blank and CR LF, the part behind the
// description cut to 255 bytes.
void ParseConsoleLine(std::string_view line, CapturedVerdict& verdict) {
  std::string_view rest = line;
  for (const std::string_view description : kDescriptions) {
    if (line.starts_with(description)) {
      verdict.description = description;
      rest.remove_prefix(description.size());
      break;
    }
  }
  const std::string_view partialPrefix = checklib::messages::kDescriptionPartialPrefix;
  const std::string_view partialSuffix = checklib::messages::kDescriptionPartialSuffix;
  if (verdict.description.empty() && line.starts_with(partialPrefix)) {
    const std::size_t suffix = line.find(partialSuffix);
    const std::size_t end = suffix == std::string_view::npos ? 0 : suffix + partialSuffix.size();
    verdict.description = line.substr(0, end);
    rest.remove_prefix(end);
  }
  if (rest.starts_with(' ')) rest.remove_prefix(1);
  if (rest.ends_with(" \r\n")) rest.remove_suffix(3);
  verdict.comment = rest;
}

std::string ReadWhole(std::FILE* file) {
  std::string bytes;
  std::rewind(file);
  char buffer[4096];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, count);
  return bytes;
}

}  // namespace

CapturedVerdict RunCheck(const char* inputPath, const char* outputPath, const char* answerPath) {
  // The console looks at the locale once, at its first line; under C the bytes stay CP866.
  setenv("LC_ALL", "C", 1);
  platform::SetEndProcessHook(UnwindRunEnd);
  static const char* argv[5];
  argv[0] = "checker";
  argv[1] = inputPath;
  argv[2] = outputPath;
  argv[3] = answerPath;
  argv[4] = nullptr;
  platform::RecordCommandLine(4, argv);

  CapturedVerdict verdict;
  std::FILE* console = std::tmpfile();
  const int savedError = dup(STDERR_FILENO);
  if (console != nullptr) dup2(fileno(console), STDERR_FILENO);
  try {
    checklib::InitCheckLibrary();
    cuts::VerifyAnswer();
  } catch (const RunEnded& ended) {
    verdict.exitCode = ended.code;
  }
  if (savedError >= 0) {
    dup2(savedError, STDERR_FILENO);
    close(savedError);
  }
  platform::SetEndProcessHook(nullptr);
  verdict.kind = KindOfExitCode(verdict.exitCode);
  if (console != nullptr) {
    ParseConsoleLine(ReadWhole(console), verdict);
    std::fclose(console);
  }
  return verdict;
}

}  // namespace picture
