// Outputs of any size are read in bounded memory: the checker runs on a pipe that this test
// fills with hundreds of MiB, and its peak resident memory must not grow with them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <fstream>
#include <string>

#include "harness/child_run.h"
#include "casekit/temp_dir.h"

namespace {

struct Outcome {
  int exitCode = -1;
  long peakKib = -1;           // the checker's peak while the last fill was still unread; -1 if it had ended
  std::uint64_t fedBytes = 0;  // what the checker took before it closed the pipe or the fill ran out
  std::uint64_t offeredBytes = 0;
};

long PeakResidentKib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// How the output reaches the checker: the native one opens the pipe by name, the Kattis
// format's reads it as standard input.
enum class Feed { ByName, StandardInput };

// Runs the checker on the square example with an output of `head` followed by `fill`
// repeated `repeats` times, streamed through a pipe.
Outcome RunOnStream(const std::string& head, const std::string& fill, std::size_t repeats, Feed feed = Feed::ByName) {
  testing_support::TempDir dir;
  const std::string input = dir.Write("input.txt", "3 4 0 0 10 0 10 10 0 10\n");
  const std::string feedback = dir.path() + "/";
  testing_support::ChildOptions options = feed == Feed::ByName
                                              ? testing_support::ChildOptions({"checker", input, "/dev/fd/3", input})
                                              : testing_support::ChildOptions({"checker-kattis", input, input, feedback});
  options.feedInto = feed == Feed::ByName ? 3 : STDIN_FILENO;
  Outcome outcome;
  outcome.offeredBytes = head.size() + fill.size() * repeats;
  options.feed = [&](pid_t child, int pipe) {
    std::signal(SIGPIPE, SIG_IGN);  // the checker may stop reading early
    const auto writeAll = [&](const std::string& bytes) {
      const std::size_t taken = testing_support::WriteToChild(pipe, bytes);
      outcome.fedBytes += taken;
      return taken == bytes.size();
    };
    bool open = writeAll(head);
    for (std::size_t i = 0; open && i < repeats; ++i) {
      // Before the last fill the checker has read all the rest and waits for more.
      if (i + 1 == repeats) {
        usleep(20000);
        outcome.peakKib = PeakResidentKib(child);
      }
      open = writeAll(fill);
    }
  };
  outcome.exitCode = testing_support::RunProgram(feed == Feed::ByName ? CHECKER_BINARY : CHECKER_KATTIS, options).exitCode;
  return outcome;
}

const std::string kAnswer = "0 3 10 3\n0 7 10 7\n";
const std::string kBlanks = std::string(1 << 20, ' ') + "\r\n\t";

TEST(LargeOutput, BlanksBehindTheAnswerAreReadInBoundedMemory) {
  const Outcome small = RunOnStream(kAnswer, kBlanks, 2);
  const Outcome large = RunOnStream(kAnswer, kBlanks, 1024);  // 1 GiB
  EXPECT_EQ(small.exitCode, 0);
  EXPECT_EQ(large.exitCode, 0);
  ASSERT_GT(small.peakKib, 0);
  EXPECT_LT(large.peakKib - small.peakKib, 1024) << large.peakKib << " KiB against " << small.peakKib;
  RecordProperty("peak_kib_1GiB", std::to_string(large.peakKib));
  RecordProperty("peak_kib_2MiB", std::to_string(small.peakKib));
}

TEST(LargeOutput, KattisReadsGibibytesFromStandardInputInBoundedMemory) {
  const Outcome small = RunOnStream(kAnswer, kBlanks, 2, Feed::StandardInput);
  const Outcome large = RunOnStream(kAnswer, kBlanks, 3072, Feed::StandardInput);  // 3 GiB
  EXPECT_EQ(small.exitCode, 42);
  EXPECT_EQ(large.exitCode, 42);
  ASSERT_GT(small.peakKib, 0);
  EXPECT_LT(large.peakKib - small.peakKib, 1024) << large.peakKib << " KiB against " << small.peakKib;
  RecordProperty("kattis_peak_kib_3GiB", std::to_string(large.peakKib));
}

TEST(LargeOutput, EndlessJunkEndsTheRunEarly) {
  const struct {
    const char* what;
    std::string head;
    std::string fill;
  } cases[] = {
      {"trailing bytes", kAnswer + "x", std::string(1 << 20, 'y')},
      {"one endless token", "", std::string(1 << 20, '7')},
      {"binary bytes", "", std::string(1 << 20, '\xb7')},
      {"byte 26 first", "\x1a", kBlanks},
  };
  for (const auto& c : cases) {
    const Outcome outcome = RunOnStream(c.head, c.fill, 4096);  // 4 GiB offered
    EXPECT_EQ(outcome.exitCode, 2) << c.what;
    // It stopped reading at the fault: a reader that went on to the end would take it all.
    EXPECT_LT(outcome.fedBytes, std::uint64_t{64} << 20) << c.what << ": took " << outcome.fedBytes << " of "
                                                        << outcome.offeredBytes << " bytes";
  }
}

}  // namespace
