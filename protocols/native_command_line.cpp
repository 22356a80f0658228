#include "protocols/native_command_line.h"

#include <iterator>

#include "checklib/check_stream.h"
#include "checklib/command_line_setup.h"
#include "checklib/finish.h"
#include "checklib/shown_name.h"
#include "platform/command_line.h"
#include "platform/file_identity.h"
#include "protocols/messages.h"

namespace protocols {
namespace {

using checklib::Join;

NativeResultFile resultFile;

// Only the backslash separates directories here, as in the paths the usage text was
// written for; the slash and the colon stay. The path is taken as a text, its first 255 bytes.
[[noreturn]] void FinishWithNativeUsage() {
  const checklib::Text program = checklib::ShownName(platform::Argument(0));
  checklib::FinishWithUsage(Join(checklib::FileNameInPath(program.View(), "\\"), messages::kNativeUsage).View());
}

// The jury's files a result file must never replace, by argument position.
constexpr struct {
  int position;
  checklib::Said sameAs;
} kJuryFiles[] = {
    {1, messages::kSameAsInput},
    {2, messages::kSameAsOutput},
    {3, messages::kSameAsAnswer},
};

// Before anything is opened or written: every path to a verdict, a missing output file
// included, would write the result file over the jury's.
void RefuseResultFileOverJuryFile() {
  if (*resultFile.path == '\0') return;
  const char* names[std::size(kJuryFiles)];
  for (std::size_t at = 0; at < std::size(kJuryFiles); ++at) names[at] = platform::Argument(kJuryFiles[at].position);
  const int same = platform::FirstSameRegularFile(resultFile.path, names, static_cast<int>(std::size(names)));
  if (same >= 0)
    checklib::Finish(checklib::VerdictCheckerError, Join(messages::kResultFileIs, resultFile.shownName,
                                                         kJuryFiles[same].sameAs, checklib::ShownName(names[same])));
}

}  // namespace

const NativeResultFile& NativeResultFileNamed() { return resultFile; }

void ForgetNativeCommandLine() { resultFile = NativeResultFile{}; }

void TakeNativeCommandLine() {
  const int count = platform::ArgumentCount();
  if (count != 3 && count != 4) FinishWithNativeUsage();
  resultFile.path = count == 4 ? platform::Argument(4) : "";
  resultFile.shownName = checklib::ShownName(resultFile.path);
  RefuseResultFileOverJuryFile();
  checklib::OpenStream(checklib::inputFile, platform::Argument(1), checklib::RoleInput);
  checklib::OpenStream(checklib::outputFile, platform::Argument(2), checklib::RoleOutput);
  checklib::OpenStream(checklib::answerFile, platform::Argument(3), checklib::RoleAnswer);
}

}  // namespace protocols
