// The feedback folder's path rule, on every system: a file's name goes behind the folder's
// with the separator the platform's file writing puts there, so that the name a failure
// shows, and the picture the visualizer builds its path for, is the file that was tried.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "checklib/text.h"
#include "platform/folder_separators.h"
#include "platform/native_file_writing.h"
#include "protocols/feedback_folder.h"
#include "casekit/temp_dir.h"

namespace {

using protocols::SeparatorAfterFolder;

TEST(FeedbackFolder, ANameIsJoinedWithThePlatformsSeparator) {
  EXPECT_EQ(SeparatorAfterFolder("feedback/"), "");
#if defined(_WIN32)
  EXPECT_EQ(SeparatorAfterFolder("feedback"), "\\");
  EXPECT_EQ(SeparatorAfterFolder("feedback\\"), "");
  EXPECT_EQ(SeparatorAfterFolder("C:"), "\\");
#else
  EXPECT_EQ(SeparatorAfterFolder("feedback"), "/");
  // A backslash is part of a POSIX folder's name.
  EXPECT_EQ(SeparatorAfterFolder("feedback\\"), "/");
#endif
  EXPECT_EQ(SeparatorAfterFolder("feedback"), platform::kJoiningSeparator);
}

// The file the platform writes into a folder is the one the rule names, for each way a
// folder's name may end on this system.
TEST(FeedbackFolder, ThePlatformWritesWhereTheRuleJoins) {
  const testing_support::TempDir root;
  std::filesystem::create_directory(root.File("d"));
#if defined(_WIN32)
  const std::string endings[] = {"", "/", "\\"};
#else
  const std::string endings[] = {"", "/"};
#endif
  for (const std::string& ending : endings) {
    SCOPED_TRACE("folder ending " + ending);
    const std::string folder = root.File("d") + ending;
    const std::string joined = folder + std::string(SeparatorAfterFolder(folder)) + "f.txt";
    std::filesystem::remove(root.File("d/f.txt"));
    platform::NativeFile file{};
    ASSERT_TRUE(platform::OpenForWritingInFolder(folder.c_str(), "f.txt", file));
    EXPECT_TRUE(platform::WriteAllToFile(file, "x", 1));
    EXPECT_TRUE(platform::CloseFile(file));
    EXPECT_EQ(testing_support::ReadFileBytes(joined), "x");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root.File("d")), std::filesystem::directory_iterator()), 1);
  }
}

TEST(FeedbackFolder, AFailureNamesTheFileAsThePlatformTriedIt) {
  const testing_support::TempDir root;
  const std::string folder = root.File("missing");
  protocols::RecordFeedbackFolder(folder.c_str());
  checklib::Text failure;
  EXPECT_FALSE(protocols::WriteFeedbackFile("judgemessage.txt", "WA", failure));
  const std::string shown(failure.View());
  const std::string tried = folder + std::string(platform::kJoiningSeparator) + "judgemessage.txt";
  EXPECT_TRUE(shown.ends_with(" " + tried)) << shown;

  // Once the folder is there, the file named is the file written.
  std::filesystem::create_directory(folder);
  EXPECT_TRUE(protocols::WriteFeedbackFile("judgemessage.txt", "WA", failure));
  EXPECT_EQ(testing_support::ReadFileBytes(tried), "WA\n");
  protocols::RecordFeedbackFolder(nullptr);
}

// A judge may reuse a feedback folder: an older, longer file is replaced, not overwritten
// in place with its tail left behind.
TEST(FeedbackFolder, AnOlderLongerFileHoldsExactlyTheNewBytes) {
  const testing_support::TempDir root;
  const std::string folder = root.File("feedback") + "/";
  std::filesystem::create_directory(folder);
  root.Write("feedback/judgemessage.txt", std::string(300, 'x'));
  protocols::RecordFeedbackFolder(folder.c_str());
  checklib::Text failure;
  EXPECT_TRUE(protocols::WriteFeedbackFile("judgemessage.txt", "WA", failure));
  EXPECT_EQ(testing_support::ReadFileBytes(folder + "judgemessage.txt"), "WA\n");
  protocols::RecordFeedbackFolder(nullptr);
}

}  // namespace
