#include "protocols/feedback_folder.h"

#include "checklib/shown_name.h"
#include "checklib/verdict.h"
#include "platform/file_writer.h"
#include "protocols/messages.h"

namespace protocols {
namespace {

const char* feedbackFolder = nullptr;
platform::FileWriter feedbackFile;

}  // namespace

void RecordFeedbackFolder(const char* folder) { feedbackFolder = folder; }

bool FeedbackFolderNamed() { return feedbackFolder != nullptr && NamesFolder(feedbackFolder); }

bool WriteFeedbackFile(const char* fileName, std::string_view line, checklib::Text& failure) {
  // No folder is no place to write: an empty name must not become the root of the file system.
  if (!FeedbackFolderNamed()) {
    failure = messages::kNoFeedbackFolder;
    return false;
  }
  platform::CreateInFolderForWriting(feedbackFile, feedbackFolder, fileName);
  platform::WriteText(feedbackFile, line);
  platform::WriteText(feedbackFile, "\n");
  platform::CloseWriter(feedbackFile);
  if (!platform::WriterFailed(feedbackFile)) return true;
  // The file that was tried, named as the folder rule joins it, the folder by the name rule.
  const std::string_view folder(feedbackFolder);
  failure = checklib::ResultFileFailure(
      checklib::Join(checklib::ShownName(folder), SeparatorAfterFolder(folder), fileName).View());
  return false;
}

}  // namespace protocols
