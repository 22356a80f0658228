#include <gtest/gtest.h>

#include "geometry/int_to_text.h"
#include "geometry/plane.h"
#include "tests/support/extended_values.h"

namespace plane {
namespace {

using testing_support::Decimal;
using testing_support::Int;

Point At(std::int32_t x, std::int32_t y) { return {Int(x), Int(y)}; }

TEST(CrossAt, SignTellsTheSideOfTheDirectedLine) {
  EXPECT_EQ(CrossAt(At(0, 0), At(1, 0), At(0, 1)), Int(-1));
  EXPECT_EQ(CrossAt(At(0, 0), At(0, 1), At(1, 0)), Int(1));
  EXPECT_EQ(CrossAt(At(0, 0), At(1, 1), At(2, 2)), Int(0));
  EXPECT_EQ(CrossAt(At(1, 1), At(4, 1), At(2, 5)), Int(-12));  // twice the triangle's area
}

TEST(CrossAt, RoundsEveryProductOnItsOwn) {
  // Both products are 1 + 2^-62 + 2^-126 exactly; rounded to 64 bits each is 1 + 2^-62,
  // so the difference is exactly 0. A fused multiply-subtract would give 2^-126 instead.
  const Extended a = checklib::ExtendedFromBits(0x3FFF, 0x8000000000000001);  // 1 + 2^-63
  EXPECT_EQ(CrossAt(At(0, 0), {a, a}, {a, a}), Int(0));
  const Extended big = checklib::ExtendedFromBits(0x403E, 0x8000000000000000);  // 2^63
  EXPECT_EQ(CrossAt(At(0, 0), {Int(1), big + Int(1)}, {Int(1), big}), Int(1));
}

TEST(CrossAt, OverflowFollowsIeeeRules) {
  const Extended huge = Decimal("1e4930");
  EXPECT_TRUE(checklib::IsInf(CrossAt(At(0, 0), {huge, Int(0)}, {Int(0), huge})));
  EXPECT_TRUE(checklib::IsNaN(CrossAt({-huge, -huge}, {huge, huge}, {huge, huge})));
  EXPECT_FALSE(checklib::Fabs(CrossAt({-huge, -huge}, {huge, huge}, {huge, huge})) < Epsilon);
}

TEST(NearlyEqual, IsStrictAtTheTolerance) {
  EXPECT_TRUE(testing_support::SameBits(Epsilon, Decimal("1e-6")));
  EXPECT_FALSE(NearlyEqual(Int(0), Epsilon));
  EXPECT_TRUE(NearlyEqual(Int(0), testing_support::NextDown(Epsilon)));
  EXPECT_TRUE(NearlyEqual(Int(0), Epsilon / Int(2)));
  EXPECT_FALSE(NearlyEqual(-Epsilon, Int(0)));
  EXPECT_FALSE(NearlyEqual(Int(0), testing_support::kDefaultNaN));
}

TEST(SamePoint, ComparesEachCoordinateNotTheDistance) {
  const Extended within = Decimal("0.9e-6");
  const Extended beyond = Decimal("1.1e-6");
  EXPECT_TRUE(SamePoint(At(0, 0), {within, within}));
  EXPECT_FALSE(SamePoint(At(0, 0), {Int(0), beyond}));
  EXPECT_FALSE(SamePoint(At(0, 0), {beyond, Int(0)}));
}

TEST(IntToText, DecimalWithoutPadding) {
  EXPECT_EQ(IntToText(0).View(), "0");
  EXPECT_EQ(IntToText(-5).View(), "-5");
  EXPECT_EQ(IntToText(32767).View(), "32767");
  EXPECT_EQ(IntToText(-2147483647 - 1).View(), "-2147483648");
}

}  // namespace
}  // namespace plane
