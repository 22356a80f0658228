#include "checklib/check_stream.h"
#include "checklib/command_line_setup.h"
#include "checklib/finish.h"
#include "checklib/language.h"
#include "checklib/shown_name.h"
#include "platform/file_identity.h"
#include "protocols/feedback_folder.h"
#include "protocols/messages.h"
#include "protocols/protocol_run.h"
#include "protocols/validator_flags.h"

namespace protocols {
namespace {

// Judging systems pass the program by a path of their own; the usage text shows its name,
// by the name rule.
[[noreturn]] void FinishWithUsage(const ArgumentLayout& layout) {
  const checklib::Text program = checklib::ShownName(checklib::FileNameInPath(checklib::Argument(0), "/\\"));
  checklib::FinishWithUsage(checklib::Join(program, layout.usage).View());
}

bool Fits(const ArgumentForm& form, int count) {
  if (form.count != count) return false;
  if (form.shape == ArgumentShape::Any) return true;
  const char* argument = checklib::Argument(form.telling);
  if (form.shape == ArgumentShape::Folder) return platform::IsFolder(argument);
  for (const std::string_view word : form.words)
    if (word == argument) return true;
  return false;
}

// Where the judge put the answer on this command line; the usage text for a line that is
// none of the judge's forms.
int AnswerPosition(const ArgumentLayout& layout, int count) {
  if (layout.forms.empty()) return layout.answer;
  for (const ArgumentForm& form : layout.forms)
    if (Fits(form, count)) return form.answer;
  FinishWithUsage(layout);
}

}  // namespace

void StartWith(const ProtocolTable& table) {
  using checklib::Argument;
  const ArgumentLayout& layout = table.arguments;
  const int count = checklib::ArgumentCount();
  // A judge that hands every task's checker the same machine-wide environment lets no run
  // choose: the built language stands, whatever CHECKLIB_LANG says (even a value naming none).
  if (!table.readsRunTimeChoices) checklib::UseLanguage(checklib::DefaultLanguage());
  if (layout.feedbackFolder != 0 && layout.feedbackFolder <= count)
    RecordFeedbackFolder(Argument(layout.feedbackFolder));
  if (count < layout.fewest || count > layout.most) FinishWithUsage(layout);
  const int answer = AnswerPosition(layout, count);
  // The judge's flags; every flag but lang= is the judge's own or the verification's.
  checklib::MarkFirstFlag(layout.firstFlag);
  ReadLanguageFlags();
  // Decided before the output is read: no verdict could reach the judge.
  if (layout.feedbackFolder != 0 && !FeedbackFolderNamed())
    checklib::Finish(checklib::VerdictCheckerError, messages::kNoFeedbackFolder);

  // Standard input is taken before any file is opened: were it closed, the first open would
  // get its descriptor, and the input file would be read as the contestant's output.
  if (layout.output == 0)
    checklib::OpenStandardInputStream(checklib::outputFile, messages::kStandardInputName.bytes, checklib::RoleOutput);
  checklib::OpenStream(checklib::inputFile, Argument(layout.input), checklib::RoleInput);
  if (layout.output != 0) checklib::OpenStream(checklib::outputFile, Argument(layout.output), checklib::RoleOutput);
  checklib::OpenStream(checklib::answerFile, Argument(answer), checklib::RoleAnswer);
}

}  // namespace protocols
