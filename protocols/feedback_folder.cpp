#include "protocols/feedback_folder.h"

#include "checklib/verdict.h"
#include "platform/file_writer.h"

namespace protocols {
namespace {

constexpr std::size_t kLongestPath = 4096;

const char* feedbackFolder = nullptr;
char feedbackPath[kLongestPath + 1];
platform::FileWriter feedbackFile;

// The path of the file in the folder, or false when it does not fit.
bool BuildPath(std::string_view fileName) {
  const std::string_view folder(feedbackFolder);
  const bool separated = !folder.empty() && folder.back() == '/';
  const std::size_t length = folder.size() + (separated ? 0 : 1) + fileName.size();
  if (length > kLongestPath) return false;
  std::size_t used = 0;
  for (const char byte : folder) feedbackPath[used++] = byte;
  if (!separated) feedbackPath[used++] = '/';
  for (const char byte : fileName) feedbackPath[used++] = byte;
  feedbackPath[used] = '\0';
  return true;
}

}  // namespace

void RecordFeedbackFolder(const char* folder) { feedbackFolder = folder; }

bool WriteFeedbackFile(std::string_view fileName, std::string_view line, checklib::Text& failure) {
  if (feedbackFolder == nullptr) {
    failure = checklib::ResultFileFailure(fileName);
    return false;
  }
  if (!BuildPath(fileName)) {
    failure = checklib::ResultFileFailure(feedbackFolder);
    return false;
  }
  platform::CreateForWriting(feedbackFile, feedbackPath);
  platform::WriteText(feedbackFile, line);
  platform::WriteText(feedbackFile, "\n");
  platform::CloseWriter(feedbackFile);
  if (!platform::WriterFailed(feedbackFile)) return true;
  failure = checklib::ResultFileFailure(feedbackPath);
  return false;
}

}  // namespace protocols
