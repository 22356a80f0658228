// The result and feedback files' writer over a system side that fails on request: a close
// that fails (a full disk or an NFS quota shows only there) is a failed write like any other.
#include <gtest/gtest.h>

#include <string>

#include "checklib/text.h"
#include "platform/file_writer.h"
#include "platform/native_file_writing.h"
#include "protocols/feedback_folder.h"

namespace {

struct FakeSystem {
  bool writeFails = false;
  bool closeFails = false;
  std::string written;
  int closes = 0;
} fake;

}  // namespace

// The system side this test links in place of the platform's.
namespace platform {
bool OpenForWriting(const char*, NativeFile& file) {
  file = NativeFile{};
  return true;
}
bool OpenForWritingInFolder(const char*, const char*, NativeFile& file) { return OpenForWriting("", file); }
bool WriteAllToFile(NativeFile, const void* bytes, std::size_t count) {
  if (fake.writeFails) return false;
  fake.written.append(static_cast<const char*>(bytes), count);
  return true;
}
bool CloseFile(NativeFile) {
  ++fake.closes;
  return !fake.closeFails;
}
}  // namespace platform

namespace {

bool WriteAndClose(bool writeFails, bool closeFails) {
  fake = FakeSystem{writeFails, closeFails, "", 0};
  static platform::FileWriter writer;
  platform::CreateForWriting(writer, "result");
  platform::WriteText(writer, "ok");
  platform::WriteLineEnd(writer);
  platform::CloseWriter(writer);
  return platform::WriterFailed(writer);
}

TEST(FileWriter, AFailingCloseIsAFailedWrite) {
  EXPECT_FALSE(WriteAndClose(false, false));
  EXPECT_EQ(fake.written, "ok\r\n");
  EXPECT_TRUE(WriteAndClose(false, true));
  EXPECT_EQ(fake.closes, 1);
  EXPECT_TRUE(WriteAndClose(true, false));
  EXPECT_EQ(fake.closes, 1) << "the close is attempted after a failed write";
}

// The feedback files go through the same writer: a close that fails is the judge's error.
TEST(FileWriter, AFeedbackFileWhoseCloseFailsIsNotWritten) {
  protocols::RecordFeedbackFolder("feedback/");
  checklib::Text failure;
  fake = FakeSystem{false, true, "", 0};
  EXPECT_FALSE(protocols::WriteFeedbackFile("judgemessage.txt", "WA", failure));
  EXPECT_EQ(fake.written, "WA\n");
  EXPECT_EQ(fake.closes, 1);
  EXPECT_NE(std::string(failure.View()).find("feedback/judgemessage.txt"), std::string::npos);
  fake = FakeSystem{};
  EXPECT_TRUE(protocols::WriteFeedbackFile("judgemessage.txt", "WA", failure));
  protocols::RecordFeedbackFolder(nullptr);
}

}  // namespace
