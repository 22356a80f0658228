// The pieces' finer promises: each label at an inside point about as far from the piece's
// boundary as any, a vertex within the tolerance of another edge found however the distance
// is reached, and a cut that passes a piece's box by a hair still splitting what it crosses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "picture/pieces.h"

namespace {

using picture::CutSegment;
using Point = picture::DrawPoint;

long double DistanceToOutline(Point p, const std::vector<Point>& outline) {
  long double nearest = INFINITY;
  for (std::size_t k = 0; k < outline.size(); ++k) {
    const Point a = outline[k], b = outline[(k + 1) % outline.size()];
    const long double abx = b.x - a.x, aby = b.y - a.y;
    const long double t = std::clamp(((p.x - a.x) * abx + (p.y - a.y) * aby) / (abx * abx + aby * aby), 0.0L, 1.0L);
    nearest = std::min(nearest, std::hypot(p.x - a.x - abx * t, p.y - a.y - aby * t));
  }
  return nearest;
}

// The label search finds a point near the largest circle inside the piece, where its box's
// middle lies outside the piece or near its edge.
TEST(PiecesLabel, StandsAboutAsFarFromTheBoundaryAsAnyInsidePoint) {
  const struct {
    const char* what;
    std::vector<Point> polygon;
    long double radius;  // of the largest circle inside
  } cases[] = {
      {"a long rectangle", {{0, 0}, {100, 0}, {100, 10}, {0, 10}}, 5},
      {"a U, its box's middle outside", {{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}}, 5},
      {"a right triangle", {{0, 0}, {10, 0}, {0, 10}}, 10 / (2 + std::sqrt(2.0L))},
      {"an L", {{0, 0}, {40, 0}, {40, 8}, {8, 8}, {8, 40}, {0, 40}}, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const picture::PiecesOutcome outcome = picture::SplitIntoPieces(c.polygon, {});
    ASSERT_TRUE(outcome.defined);
    ASSERT_EQ(outcome.pieces.size(), 1u);
    EXPECT_GE(DistanceToOutline(outcome.pieces[0].labelAt, c.polygon), c.radius * 0.9L);
  }
}

// Two points closer than the tolerance (a billionth of the polygon's size) are one: a spike
// whose tip comes that near the opposite edge makes the polygon not simple; a tip twice as
// far does not.
TEST(PiecesTolerance, AVertexWithinItOfAnotherEdgeTouchesIt) {
  const auto spike = [](long double tip) {
    return std::vector<Point>{{0, 0}, {10, 0}, {10, 10}, {6, 10}, {5, tip}, {4, 10}, {0, 10}};
  };
  const long double tolerance = std::hypot(10.0L, 10.0L) * 1e-9L;
  EXPECT_FALSE(picture::SplitIntoPieces(spike(tolerance * 0.7L), {}).defined);
  EXPECT_EQ(picture::SplitIntoPieces(spike(tolerance * 0.7L), {}).Note(checklib::Language::English),
            "the polygon is not simple");
  EXPECT_TRUE(picture::SplitIntoPieces(spike(tolerance * 1.4L), {}).defined);
}

// A cut is tested against every piece its segment comes near, however near: along a piece's
// edge, ending at its corner, or crossing only its tip.
TEST(PiecesSplit, ACutNearAPiecesBoxStillSplitsWhatItCrosses) {
  const std::vector<Point> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const struct {
    const char* what;
    std::vector<CutSegment> cuts;
    std::size_t pieces;
  } cases[] = {
      {"a second cut crossing the first's upper piece only", {{{0, 5}, {10, 5}}, {{5, 5}, {5, 10}}}, 3},
      {"a second cut along the first", {{{0, 5}, {10, 5}}, {{0, 5}, {10, 5}}}, 2},
      {"a diagonal cut, then one across the lower piece's corner, inside the upper one's box", {{{0, 0}, {10, 10}}, {{9, 0}, {10, 1}}}, 3},
      {"a cut ending at the far edge of the piece it splits", {{{0, 5}, {10, 5}}, {{0, 2}, {10, 2}}, {{3, 0}, {3, 2}}}, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const picture::PiecesOutcome outcome = picture::SplitIntoPieces(square, c.cuts);
    ASSERT_TRUE(outcome.defined) << outcome.Note(checklib::Language::English);
    EXPECT_EQ(outcome.pieces.size(), c.pieces);
  }
}

}  // namespace
