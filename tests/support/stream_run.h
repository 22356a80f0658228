#pragma once
// A library call on a stream of the test's own, run as a child (RunInChild): the run's end
// is seen as a judge would see it. Where the child shares this process (Windows has no
// fork), the stream the body opened is closed after it, as a real exit would.
#include <functional>

#include "checklib/check_stream.h"
#include "harness/child_run.h"

namespace testing_support {

inline ChildOutcome RunOnStream(checklib::CheckStream& stream, const std::function<void()>& body) {
  const ChildOutcome outcome = RunInChild({{"checker"}}, body);
  checklib::CloseStream(stream);
  return outcome;
}

}  // namespace testing_support
