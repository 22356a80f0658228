// The reader enlarges the buffer of a pipe it reads, a FIFO named on the command line or a
// pipe on standard input, to 1 MiB, so that a judge writing a long output fills whole read
// blocks; the writer's side sees the size too. A regular file is read as it is.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "harness/child_run.h"
#include "platform/file_reader.h"
#include "casekit/temp_dir.h"

namespace {

constexpr int kLargePipe = 1024 * 1024;

platform::FileReader reader;  // its buffer is too large for a test's stack

// The size this system lets a pipe have without privileges; 0 where nothing says.
long PipeMaximum() {
  std::ifstream file("/proc/sys/fs/pipe-max-size");
  long size = 0;
  return file >> size ? size : 0;
}

#if defined(F_GETPIPE_SZ)
TEST(FileReader, APipeItReadsGetsTheLargeBufferAndAFileReadsWhole) {
  if (PipeMaximum() < kLargePipe) GTEST_SKIP() << "this system lets a pipe have less than 1 MiB (fs.pipe-max-size)";
  testing_support::TempDir dir;
  const std::string fifo = dir.File("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int writer = open(fifo.c_str(), O_RDWR | O_CLOEXEC);  // the judge's end, open before the reader's
  ASSERT_GE(writer, 0);
  const int before = fcntl(writer, F_GETPIPE_SZ);
  ASSERT_LT(before, kLargePipe);
  ASSERT_TRUE(platform::OpenReader(reader, fifo.c_str()));
  EXPECT_EQ(fcntl(writer, F_GETPIPE_SZ), kLargePipe);
  platform::CloseReader(reader);
  close(writer);

  // Standard input a pipe: the size as the reading child sees it, on its descriptor 0.
  testing_support::ChildOptions options({"chk"});
  options.feed = [](pid_t, int) {};
  options.feedInto = 0;
  const testing_support::ChildOutcome outcome = testing_support::RunInChild(options, [] {
    if (!platform::OpenStandardInputReader(reader)) _exit(1);
    const std::string size = std::to_string(fcntl(STDIN_FILENO, F_GETPIPE_SZ));
    _exit(write(STDOUT_FILENO, size.data(), size.size()) == static_cast<ssize_t>(size.size()) ? 0 : 1);
  });
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.standardOutput, std::to_string(kLargePipe));

  const std::string bytes(3 * platform::kReadBlockSize / 2, 'x');
  ASSERT_TRUE(platform::OpenReader(reader, dir.Write("file", bytes + "y").c_str()));
  std::size_t count = 0;
  while (platform::PeekNext(reader) == platform::NextByte::Available && platform::TakeByte(reader) == 'x') ++count;
  EXPECT_EQ(count, bytes.size());
  EXPECT_EQ(platform::PeekNext(reader), platform::NextByte::End);
  platform::CloseReader(reader);
}
#endif

}  // namespace
