// Outputs of any size are read in bounded memory: the checker runs on a pipe that this test
// fills with hundreds of MiB, and its peak resident memory must not grow with them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

struct Outcome {
  int exitCode = -1;
  long peakKib = -1;  // the checker's peak while the last fill was still unread; -1 if it had ended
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
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[0], feed == Feed::ByName ? 3 : STDIN_FILENO);
  const char* nativeArgv[] = {"checker", input.c_str(), "/dev/fd/3", input.c_str(), nullptr};
  const char* kattisArgv[] = {"checker-kattis", input.c_str(), input.c_str(), feedback.c_str(), nullptr};
  const char* const* argv = feed == Feed::ByName ? nativeArgv : kattisArgv;
  const char* program = feed == Feed::ByName ? CHECKER_BINARY : CHECKER_KATTIS;
  pid_t child = 0;
  if (posix_spawn(&child, program, &actions, nullptr, const_cast<char* const*>(argv), environ) != 0)
    throw std::runtime_error("posix_spawn failed");
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[0]);

  Outcome outcome;
  std::signal(SIGPIPE, SIG_IGN);  // the checker may stop reading early
  const auto writeAll = [&](const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
      const ssize_t written = write(pipeFds[1], bytes.data() + done, bytes.size() - done);
      if (written <= 0) return false;
      done += static_cast<std::size_t>(written);
    }
    return true;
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
  close(pipeFds[1]);
  int status = 0;
  waitpid(child, &status, 0);
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
  for (const auto& c : cases) EXPECT_EQ(RunOnStream(c.head, c.fill, 4096).exitCode, 2) << c.what;
}

}  // namespace
