// The child runner reports what the child did even while signals reach this process: a
// fuzzer's timer interrupting the wait once made a finished check read as exit code 0.
#include <gtest/gtest.h>
#include <sys/time.h>

#include <csignal>
#include <string>

#include "tests/support/child_run.h"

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

TEST(ChildRun, ReportsTheChildWhileSignalsInterruptTheWait) {
  for (const bool terminal : {false, true}) {
    SCOPED_TRACE(terminal ? "console on a terminal" : "console captured");
    testing_support::ChildOptions options({"sh", "-c", "sleep 0.2; printf late >&2; exit 5"});
    options.terminal = terminal;
    TickingTimer timer;
    const testing_support::ChildOutcome outcome = testing_support::RunProgram("/bin/sh", options);
    EXPECT_EQ(outcome.exitCode, 5);
    EXPECT_EQ(outcome.console, "late");
  }
}

}  // namespace
