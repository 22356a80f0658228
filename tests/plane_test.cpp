#include <gtest/gtest.h>

#include <cmath>

#include "geometry/int_to_text.h"
#include "geometry/plane.h"

namespace plane {
namespace {

TEST(CrossAt, SignTellsTheSideOfTheDirectedLine) {
  EXPECT_EQ(CrossAt({0, 0}, {1, 0}, {0, 1}), -1);
  EXPECT_EQ(CrossAt({0, 0}, {0, 1}, {1, 0}), 1);
  EXPECT_EQ(CrossAt({0, 0}, {1, 1}, {2, 2}), 0);
  EXPECT_EQ(CrossAt({1, 1}, {4, 1}, {2, 5}), -12);  // twice the triangle's area
}

TEST(CrossAt, RoundsEveryProductOnItsOwn) {
  // Both products are 1 + 2^-62 + 2^-126 exactly; rounded to 64 bits each is 1 + 2^-62,
  // so the difference is exactly 0. A fused multiply-subtract would give 2^-126 instead.
  const long double a = 1.0L + 0x1p-63L;
  const long double c = 1.0L + 0x1p-63L;
  EXPECT_EQ(CrossAt({0, 0}, {a, a}, {c, c}), 0.0L);
  const long double big = 0x1p+63L;
  EXPECT_EQ(CrossAt({0, 0}, {1, big + 1}, {1, big}), 1.0L);
}

TEST(CrossAt, OverflowFollowsIeeeRules) {
  const long double huge = 1e4930L;
  EXPECT_TRUE(std::isinf(CrossAt({0, 0}, {huge, 0}, {0, huge})));
  EXPECT_TRUE(std::isnan(CrossAt({-huge, -huge}, {huge, huge}, {huge, huge})));
  EXPECT_FALSE(std::fabs(CrossAt({-huge, -huge}, {huge, huge}, {huge, huge})) < Epsilon);
}

TEST(NearlyEqual, IsStrictAtTheTolerance) {
  EXPECT_EQ(Epsilon, std::strtold("1e-6", nullptr));
  EXPECT_FALSE(NearlyEqual(0, Epsilon));
  EXPECT_TRUE(NearlyEqual(0, std::nextafter(Epsilon, 0.0L)));
  EXPECT_TRUE(NearlyEqual(0, Epsilon / 2));
  EXPECT_FALSE(NearlyEqual(-Epsilon, 0));
  EXPECT_FALSE(NearlyEqual(0, std::nanl("")));
}

TEST(SamePoint, ComparesEachCoordinateNotTheDistance) {
  EXPECT_TRUE(SamePoint({0, 0}, {0.9e-6L, 0.9e-6L}));
  EXPECT_FALSE(SamePoint({0, 0}, {0, 1.1e-6L}));
  EXPECT_FALSE(SamePoint({0, 0}, {1.1e-6L, 0}));
}

TEST(IntToText, DecimalWithoutPadding) {
  EXPECT_EQ(IntToText(0).View(), "0");
  EXPECT_EQ(IntToText(-5).View(), "-5");
  EXPECT_EQ(IntToText(32767).View(), "32767");
  EXPECT_EQ(IntToText(-2147483647 - 1).View(), "-2147483648");
}

}  // namespace
}  // namespace plane
