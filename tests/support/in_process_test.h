#pragma once
// A test fixture for library calls made in the test's own process: while a test runs, an
// end of the run it did not expect throws instead of ending the test program, so that one
// test fails and its message names the exit code and the console line. The run state of
// every module is at its start-up zero before and after each test (ResetRunState: streams
// closed, decision record cleared, language unchosen), whatever the test left behind; the
// native reporter shows each verdict, as in a native checker.
#include <gtest/gtest.h>

#include <optional>

#include "harness/in_process_run.h"

namespace testing_support {

class InProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRunState();
    seam_.emplace();
  }
  void TearDown() override {
    seam_.reset();
    ResetRunState();
  }

 private:
  std::optional<EndOfProcessSeam> seam_;
};

}  // namespace testing_support
