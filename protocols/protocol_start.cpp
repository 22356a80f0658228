#include "checklib/check_stream.h"
#include "checklib/command_line_setup.h"
#include "checklib/finish.h"
#include "checklib/language.h"
#include "protocols/feedback_folder.h"
#include "protocols/messages.h"
#include "protocols/protocol_run.h"

namespace protocols {
namespace {

// Judging systems pass the program by a path of their own; the usage text shows its name.
[[noreturn]] void FinishWithUsage(const ArgumentLayout& layout) {
  checklib::FinishWithUsage(checklib::Join(checklib::FileNameInPath(checklib::Argument(0), "/\\"), layout.usage).View());
}

// The judge's flags: lang=en or lang=ru chooses the language over CHECKLIB_LANG; every other
// flag is the judge's own and is left alone.
void ReadFlags(const ArgumentLayout& layout, int count) {
  constexpr std::string_view kLanguageFlag = "lang=";
  for (int i = layout.firstFlag; layout.firstFlag != 0 && i <= count; ++i) {
    const std::string_view flag = checklib::Argument(i);
    if (!flag.starts_with(kLanguageFlag)) continue;
    checklib::Language language = checklib::CurrentLanguage();
    if (!checklib::LanguageNamed(checklib::BytesFrom(flag, kLanguageFlag.size()), language))
      checklib::Finish(checklib::VerdictCheckerError,
                       checklib::Join(messages::kUnknownLanguageFlag, '"', flag, '"', messages::kKnownLanguages));
    checklib::UseLanguage(language);
  }
}

}  // namespace

void StartWith(const ProtocolTable& table) {
  using checklib::Argument;
  const ArgumentLayout& layout = table.arguments;
  const int count = checklib::ArgumentCount();
  if (layout.feedbackFolder != 0 && layout.feedbackFolder <= count)
    RecordFeedbackFolder(Argument(layout.feedbackFolder));
  if (count < layout.fewest || count > layout.most) FinishWithUsage(layout);
  ReadFlags(layout, count);
  // Decided before the output is read: no verdict could reach the judge.
  if (layout.feedbackFolder != 0 && !FeedbackFolderNamed())
    checklib::Finish(checklib::VerdictCheckerError, messages::kNoFeedbackFolder);

  // Standard input is taken before any file is opened: were it closed, the first open would
  // get its descriptor, and the input file would be read as the contestant's output.
  if (layout.output == 0)
    checklib::OpenStandardInputStream(checklib::outputFile, messages::kStandardInputName.bytes, checklib::RoleOutput);
  checklib::OpenStream(checklib::inputFile, Argument(layout.input), checklib::RoleInput);
  if (layout.output != 0) checklib::OpenStream(checklib::outputFile, Argument(layout.output), checklib::RoleOutput);
  checklib::OpenStream(checklib::answerFile, Argument(layout.answer), checklib::RoleAnswer);
}

}  // namespace protocols
