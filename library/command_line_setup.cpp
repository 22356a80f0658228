/*
 * Helpers around a checker's command line: they remember a flag position, cut file names from
 * paths, end a run with the usage text, and reset the library's state between runs in one process.
 */
#include "checklib/command_line_setup.h"

#include "checklib/check_stream.h"
#include "checklib/finish.h"
#include "library/internal/messages.h"
#include "library/internal/run_state.h"
#include "platform/command_line.h"
#include "platform/console.h"

namespace checklib {
namespace {

// Reads 0 until MarkFirstFlag runs, and again after a reset.
int firstFlag = 0;

}  // namespace

void MarkFirstFlag(int position) { firstFlag = position; }
int FirstFlag() { return firstFlag; }

std::string_view FileNameInPath(std::string_view path, std::string_view separators) {
  const std::size_t separator = path.find_last_of(separators);
  return separator == std::string_view::npos ? path : BytesFrom(path, separator + 1);
}

void FinishWithUsage(std::string_view usageLine) {
  Finish(VerdictCheckerError, Join(messages::kUsageHeading, "\r\n", usageLine));
}

int ArgumentCount() { return platform::ArgumentCount(); }
const char* Argument(int position) { return platform::Argument(position); }

void ResetCheckLibrary() {
  ResetStreams();
  ResetReporting();
  ResetLanguage();
  ResetLanguageChoice();
  firstFlag = 0;
  // The console's locale, terminal and colours, and the names it was shown, are this run's.
  platform::ResetConsole();
}

}  // namespace checklib
