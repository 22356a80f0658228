// A program the child runner cannot start is the test's own fault, never an outcome that a
// test could read as the program's: on every system the runner throws.
#include <gtest/gtest.h>

#include <stdexcept>

#include "harness/child_run.h"
#include "casekit/temp_dir.h"

namespace {

TEST(ChildStart, AProgramThatCannotStartThrows) {
  testing_support::TempDir dir;
  const testing_support::ChildOptions options({"missing", "in", "out", "ans"}, dir.path());
  EXPECT_THROW(testing_support::RunProgram(dir.File("missing"), options), std::runtime_error);
}

}  // namespace
