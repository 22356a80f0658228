// The child runner reports what the child did even while signals reach this process, in
// every way it starts a child: a fuzzer's timer interrupting the wait once made a finished
// check read as exit code 0.
#include <gtest/gtest.h>
#include <sys/time.h>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "harness/child_run.h"
#include "casekit/temp_dir.h"

namespace {

void IgnoreTick(int) {}

// A timer firing every millisecond, with a handler that restarts no call it interrupts.
class TickingTimer {
 public:
  TickingTimer() {
    struct sigaction tick {};
    tick.sa_handler = IgnoreTick;
    sigaction(SIGALRM, &tick, &saved_);
    const itimerval every{{0, 1000}, {0, 1000}};
    setitimer(ITIMER_REAL, &every, nullptr);
  }
  ~TickingTimer() {
    const itimerval off{};
    setitimer(ITIMER_REAL, &off, nullptr);
    sigaction(SIGALRM, &saved_, nullptr);
  }

 private:
  struct sigaction saved_ {};
};

struct Use {
  const char* what;
  bool inChild;         // a piece of this program (RunInChild) instead of a program
  bool terminal;        // standard error on a pseudo-terminal
  bool forked;          // started by fork and exec (as for dropped privileges), not spawned
  bool fed;             // standard input fed through a pipe while it runs
  bool resultFile;      // a file it writes, read after the run
};

// Every way the tests and the fuzz targets start a child, each under a timer that fires
// all the while: the outcome must be what the child did, byte for byte.
TEST(ChildRun, ReportsTheChildWhileSignalsInterruptTheWait) {
  const Use uses[] = {
      {"a spawned program, console captured", false, false, false, false, false},
      {"a spawned program, console on a terminal", false, true, false, false, false},
      {"a forked program", false, false, true, false, false},
      {"a fed program", false, false, false, true, false},
      {"a program writing a result file", false, false, false, false, true},
      {"a piece of this program", true, false, false, false, false},
      {"a piece of this program, console on a terminal", true, true, false, false, false},
  };
  for (const Use& use : uses) {
    SCOPED_TRACE(use.what);
    testing_support::TempDir work;
    // The child reads what it is fed (nothing unless fed), waits past many ticks, then writes.
    testing_support::ChildOptions options(
        {"sh", "-c", "read line; sleep 0.2; printf 'late%s' \"$line\" >&2; printf out; { printf r > result; } 2>/dev/null; exit 5"},
        work.path());
    options.terminal = use.terminal;
    options.dropPrivileges = use.forked;  // takes the fork path as any user
    if (use.resultFile) options.resultFile = "result";
    if (use.fed) {
      options.feedInto = 0;
      options.feed = [](pid_t, int writeEnd) { testing_support::WriteToChild(writeEnd, "-fed\n"); };
    }
    TickingTimer timer;
    const testing_support::ChildOutcome outcome =
        use.inChild ? testing_support::RunInChild(options, [] {
          usleep(200000);
          std::fputs("late", stderr);
          std::fflush(stderr);
          _exit(5);
        })
                    : testing_support::RunProgram("/bin/sh", options);
    EXPECT_EQ(outcome.exitCode, 5);
    EXPECT_EQ(outcome.signal, 0);
    EXPECT_EQ(outcome.console, use.fed ? "late-fed" : "late");
    EXPECT_EQ(outcome.standardOutput, use.inChild ? "" : "out");
    EXPECT_EQ(outcome.resultWritten, use.resultFile);
    EXPECT_EQ(outcome.result, use.resultFile ? "r" : "");
  }
}

// A child ended by a signal reports that signal and no exit code, however it was started.
TEST(ChildRun, ReportsTheSignalThatEndedTheChild) {
  testing_support::TempDir work;
  testing_support::ChildOptions spawned({"sh", "-c", "kill -TERM $$"}, work.path());
  EXPECT_EQ(testing_support::RunProgram("/bin/sh", spawned).signal, SIGTERM);
  EXPECT_EQ(testing_support::RunProgram("/bin/sh", spawned).exitCode, -1);
  testing_support::ChildOptions forked = spawned;
  forked.dropPrivileges = true;  // the fork path
  const testing_support::ChildOutcome program = testing_support::RunProgram("/bin/sh", forked);
  EXPECT_EQ(program.signal, SIGTERM);
  EXPECT_EQ(program.exitCode, -1);
  const testing_support::ChildOutcome piece =
      testing_support::RunInChild(testing_support::ChildOptions({"chk"}), [] { kill(getpid(), SIGKILL); });
  EXPECT_EQ(piece.signal, SIGKILL);
  EXPECT_EQ(piece.exitCode, -1);
}

}  // namespace
