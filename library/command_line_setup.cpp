#include "checklib/command_line_setup.h"

#include "checklib/check_stream.h"
#include "checklib/finish.h"
#include "library/messages.h"
#include "library/run_state.h"
#include "platform/command_line.h"
#include "platform/file_identity.h"

namespace checklib {

Text resultFileName;
const char* resultFilePath = "";
Text programName;

namespace {

// Only the backslash separates directories here, as in the paths the usage text was
// written for; the slash and the colon stay.
Text BehindLastBackslash(std::string_view path) {
  const std::size_t backslash = path.rfind('\\');
  return Text(backslash == std::string_view::npos ? path : BytesFrom(path, backslash + 1));
}

[[noreturn]] void FinishWithUsage() {
  programName = Join(BehindLastBackslash(Text(platform::Argument(0)).View()), messages::kUsageArguments);
  Finish(VerdictCheckerError, Join(messages::kUsageHeading, "\r\n", programName));
}

// The jury's files a result file must never replace, by argument position.
constexpr struct {
  int position;
  std::string_view sameAs;
} kJuryFiles[] = {
    {1, messages::kSameAsInput},
    {2, messages::kSameAsOutput},
    {3, messages::kSameAsAnswer},
};

// Before anything is opened or written: every path to a verdict, a missing output file
// included, would write the result file over the jury's.
void RefuseResultFileOverJuryFile() {
  if (*resultFilePath == '\0') return;
  for (const auto& jury : kJuryFiles) {
    const char* name = platform::Argument(jury.position);
    if (platform::SameRegularFile(resultFilePath, name))
      Finish(VerdictCheckerError, Join(messages::kResultFileIs, resultFileName, jury.sameAs, name));
  }
}

}  // namespace

int ArgumentCount() { return platform::ArgumentCount(); }
const char* Argument(int position) { return platform::Argument(position); }

void ResetCheckLibrary() {
  ResetStreams();
  ResetReporting();
  ResetResultTarget();
  resultFileName.Clear();
  resultFilePath = "";
  programName.Clear();
}

void InitCheckLibrary() {
  const int count = platform::ArgumentCount();
  if (count != 3 && count != 4) FinishWithUsage();
  resultFilePath = count == 4 ? platform::Argument(4) : "";
  resultFileName = Text(resultFilePath);
  RefuseResultFileOverJuryFile();
  OpenStream(inputFile, platform::Argument(1), RoleInput);
  OpenStream(outputFile, platform::Argument(2), RoleOutput);
  OpenStream(answerFile, platform::Argument(3), RoleAnswer);
}

}  // namespace checklib
