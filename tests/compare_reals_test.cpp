// The number comparison's own parts: the tolerance at its bounds in 80-bit arithmetic and its
// messages' bytes against iconv (the texts of its values are the library's, real_text_test).
#include <gtest/gtest.h>

#include <string>

#include "examples/compare-reals/messages.h"
#include "examples/compare-reals/verify_answer.h"
#include "harness/cp866_reference.h"
#include "tests/support/extended_values.h"

namespace {

using checklib::Extended;
using compare_reals::kTolerance;
using compare_reals::WithinTolerance;
using testing_support::Decimal;
using testing_support::Int;
using testing_support::kLargestExtended;
using testing_support::NextDown;
using testing_support::NextUp;

struct ToleranceCase {
  const char* what;
  Extended expected;
  Extended found;
  bool accepted;
};

TEST(Tolerance, AcceptsUpToTheBoundAndNotOneStepBeyond) {
  // 1 + 2^-63 * floor(1e-6 / 2^-63): the largest value above 1 whose distance from 1 is
  // not above the tolerance (the subtraction is exact this close). 1e-6 / 2^-63 is
  // 9223372036854.77...
  const Extended onePlusTolerance = Int(1) + Decimal("9223372036854") * checklib::ExtendedFromBits(0x3FC0, 1ull << 63);
  const Extended zero = Int(0);
  const Extended one = Int(1);
  const ToleranceCase cases[] = {
      {"exactly the tolerance above 0", zero, kTolerance, true},
      {"exactly the tolerance below 0", zero, -kTolerance, true},
      {"one step beyond above 0", zero, NextUp(kTolerance), false},
      {"one step beyond below 0", zero, NextDown(-kTolerance), false},
      // The double nearest to 1e-6 lies below the 80-bit one: a tolerance kept in double
      // would refuse this.
      {"80-bit tolerance, not double", zero, Decimal("1e-6"), true},
      {"largest distance above 1", one, onePlusTolerance, true},
      {"one step beyond above 1", one, NextUp(onePlusTolerance), false},
      {"absolute below 1 in magnitude", Decimal("1e-9"), Decimal("1e-9") + Decimal("9e-7"), true},
      {"absolute, beyond", Decimal("1e-9"), Decimal("2e-6"), false},
      {"relative at 1e6: 1e-6 * 1e6 rounds to exactly 1", Int(1000000), Int(1000001), true},
      {"relative at 1e6, beyond", Int(1000000), NextUp(Int(1000001)), false},
      {"relative for a negative expected value", Int(-1000000), Int(-1000001), true},
      {"relative at the top of the range", kLargestExtended, kLargestExtended * (one - Decimal("5e-7")), true},
      {"a difference that overflows", kLargestExtended, -kLargestExtended, false},
      {"negative zero", zero, -zero, true},
      {"smallest denormal against zero", zero, testing_support::kSmallestDenormal, true},
  };
  for (const ToleranceCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WithinTolerance(c.found, c.expected), c.accepted);
  }
}

TEST(MessageBytes, CompareRealsMessagesAreCodePage866) {
  for (const auto& message : compare_reals::messages::kAll) {
    const std::string source(reinterpret_cast<const char*>(message.source.data()), message.source.size());
    SCOPED_TRACE(source);
    EXPECT_EQ(std::string(message.bytes), testing_support::Utf8ToCp866(message.source));
  }
}

}  // namespace
