#include "checklib/command_line_setup.h"

#include <iterator>

#include "checklib/check_stream.h"
#include "checklib/finish.h"
#include "library/internal/messages.h"
#include "library/internal/run_state.h"
#include "library/internal/shown_name.h"
#include "platform/command_line.h"
#include "platform/console.h"
#include "platform/file_identity.h"

namespace checklib {

Text resultFileName;
const char* resultFilePath = "";
Text programName;

namespace {

// Only the backslash separates directories here, as in the paths the usage text was
// written for; the slash and the colon stay. The path is taken as a text, its first 255 bytes.
[[noreturn]] void FinishWithNativeUsage() {
  programName = Join(FileNameInPath(ShownName(platform::Argument(0)).View(), "\\"), messages::kUsageArguments);
  FinishWithUsage(programName.View());
}

// The jury's files a result file must never replace, by argument position.
constexpr struct {
  int position;
  Said sameAs;
} kJuryFiles[] = {
    {1, messages::kSameAsInput},
    {2, messages::kSameAsOutput},
    {3, messages::kSameAsAnswer},
};

// Before anything is opened or written: every path to a verdict, a missing output file
// included, would write the result file over the jury's.
void RefuseResultFileOverJuryFile() {
  if (*resultFilePath == '\0') return;
  const char* names[std::size(kJuryFiles)];
  for (std::size_t at = 0; at < std::size(kJuryFiles); ++at) names[at] = platform::Argument(kJuryFiles[at].position);
  const int same = platform::FirstSameRegularFile(resultFilePath, names, static_cast<int>(std::size(names)));
  if (same >= 0)
    Finish(VerdictCheckerError, Join(messages::kResultFileIs, resultFileName, kJuryFiles[same].sameAs, ShownName(names[same])));
}

}  // namespace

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
  resultFileName.Clear();
  resultFilePath = "";
  programName.Clear();
  // The console's locale, terminal and colours, and the names it was shown, are this run's.
  platform::ResetConsole();
}

void TakeNativeCommandLine() {
  const int count = platform::ArgumentCount();
  if (count != 3 && count != 4) FinishWithNativeUsage();
  resultFilePath = count == 4 ? platform::Argument(4) : "";
  resultFileName = ShownName(resultFilePath);
  RefuseResultFileOverJuryFile();
  OpenStream(inputFile, platform::Argument(1), RoleInput);
  OpenStream(outputFile, platform::Argument(2), RoleOutput);
  OpenStream(answerFile, platform::Argument(3), RoleAnswer);
}

}  // namespace checklib
