#include <gtest/gtest.h>

#include "geometry/plane.h"
#include "tests/support/extended_values.h"

namespace geometry {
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

// The side's band is closed: exactly ±ε is on the line, the next value beyond is not.
TEST(SideOf, TheBandIncludesItsBounds) {
  using testing_support::NextDown;
  using testing_support::NextUp;
  EXPECT_EQ(SideOf(Epsilon), 0);
  EXPECT_EQ(SideOf(NextDown(Epsilon)), 0);
  EXPECT_EQ(SideOf(NextUp(Epsilon)), 1);
  EXPECT_EQ(SideOf(-Epsilon), 0);
  EXPECT_EQ(SideOf(NextDown(-Epsilon)), -1);
  EXPECT_EQ(SideOf(Int(0)), 0);
}

// A short segment (0, 0) to (1e-3, 0), where a point 5e-4 off the line is still in its
// band: its projection decides.
TEST(OnSegment, ProjectionBoundsIncludedBandOpenAndEitherEnd) {
  using testing_support::NextDown;
  const Extended milli = Decimal("1e-3"), half = Decimal("5e-4");
  const Point a = At(0, 0), b = {milli, Int(0)};
  EXPECT_TRUE(OnSegment({Int(0), half}, a, b));   // projects exactly at a, not the same point
  EXPECT_TRUE(OnSegment({milli, half}, a, b));    // projects exactly at b
  EXPECT_FALSE(OnSegment({-milli, half}, a, b));  // before a
  // |cross| is exactly p.y here: the band is open.
  const Point u = At(0, 0), v = At(1, 0);
  EXPECT_FALSE(OnSegment({Decimal("0.5"), Epsilon}, u, v));
  EXPECT_TRUE(OnSegment({Decimal("0.5"), NextDown(Epsilon)}, u, v));
  // Out of the band of a long edge, yet the same point as one of its ends.
  const Point far = At(1000, 0), near = {Int(1000), Decimal("0.9e-6")};
  EXPECT_TRUE(OnSegment(near, u, far));
  EXPECT_TRUE(OnSegment({Int(0), Decimal("0.9e-6")}, far, u));
}

TEST(StrictlyBetween, BandClosedProjectionOpen) {
  using testing_support::NextUp;
  const Extended milli = Decimal("1e-3"), half = Decimal("5e-4");
  const Point a = At(0, 0), b = {milli, Int(0)};
  EXPECT_TRUE(StrictlyBetween({half, half}, a, b));
  EXPECT_FALSE(StrictlyBetween({Int(0), half}, a, b));  // projects exactly at a
  EXPECT_FALSE(StrictlyBetween({milli, half}, a, b));   // projects exactly at b
  // cross(a, b, p) is exactly -p.y: the band is closed.
  const Point u = At(0, 0), v = At(1, 0);
  EXPECT_TRUE(StrictlyBetween({Decimal("0.5"), Epsilon}, u, v));
  EXPECT_FALSE(StrictlyBetween({Decimal("0.5"), NextUp(Epsilon)}, u, v));
  EXPECT_FALSE(StrictlyBetween({Decimal("0.5"), Int(0)}, u, u));  // no segment at all
}

}  // namespace
}  // namespace geometry
