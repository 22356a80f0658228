// The pieces' finer promises: each label at an inside point about as far from the piece's
// boundary as any, and at the very point a search that measures every point of its grids
// finds; a vertex within the tolerance of another edge found however the distance is reached,
// the tolerance taken from the largest distance between vertices; and a cut that passes a
// piece's box by a hair still splitting what it crosses.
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

// The search skips the grid points a bound shows cannot beat the best so far; measuring
// every one puts each label at the point pinned here, to the bit. A skip of a point that
// could win, or a bound that is none, moves a label. Wide and tall pieces, as the bound
// looks across the narrower side. Every coordinate and every box side a power of two keep
// the arithmetic exact, and so the points the same on every target.
TEST(PiecesLabel, LandsWhereMeasuringEveryGridPointPutsIt) {
  const struct {
    const char* what;
    std::vector<Point> polygon;
    std::vector<CutSegment> cuts;
    std::vector<Point> labels;  // of the pieces in order
  } cases[] = {
      {"a U cut across its arms",
       {{0, 0}, {32, 0}, {32, 32}, {20, 32}, {20, 8}, {12, 8}, {12, 32}, {0, 32}},
       {{{0, 16}, {32, 16}}},
       {{0xcp-1L, 0xcp+1L}, {0xdp+1L, 0xcp+1L}, {0xc.71c71c71c71c8p-1L, 0xc.25ed097b425fp-1L}}},
      {"a right triangle", {{0, 0}, {16, 0}, {0, 16}}, {}, {{0x9.2f684bda12f7p-1L, 0x9.2f684bda12f7p-1L}}},
      {"an L cut into a tall and a wide bar",
       {{0, 0}, {64, 0}, {64, 16}, {16, 16}, {16, 80}, {0, 80}},
       {{{0, 16}, {16, 16}}},
       {{0x8p+0L, 0xcp+2L}, {0x8p+2L, 0x8p+0L}}},
      {"a pentagon", {{0, 0}, {64, 8}, {56, 48}, {24, 64}, {4, 40}}, {}, {{0xf.684bda12f685p+1L, 0xf.684bda12f685p+1L}}},
      {"a chevron cut between its inner corners",
       {{0, 0}, {32, 16}, {64, 0}, {48, 32}, {64, 64}, {32, 48}, {0, 64}, {16, 32}},
       {{{16, 32}, {48, 32}}},
       {{0xa.f684bda12f69p+1L, 0xa.71c71c71c71c8p+2L}, {0xa.f684bda12f69p+1L, 0xb.1c71c71c71c7p+1L}}},
      {"a wide octagon, its best point found late", {{64, 5}, {62, 6}, {47, 7}, {9, 7}, {11, 5}, {0, 0}, {15, 0}, {21, 0}}, {},
       {{0xe.d097b425ed098p+0L, 0xe.425ed097b4258p-2L}}},
      {"a tall hexagon, its best point found late", {{11, 64}, {11, 59}, {11, 0}, {0, 1}, {0, 4}, {0, 28}}, {},
       {{0xa.cbda12f684bd8p-1L, 0xd.097b425ed099p-1L}}},
      {"a square cut along its diagonal",
       {{0, 0}, {32, 0}, {32, 32}, {0, 32}},
       {{{0, 0}, {32, 32}}},
       {{0xb.1c71c71c71c7p+1L, 0x9.2f684bda12f7p+0L}, {0x9.2f684bda12f7p+0L, 0xb.1c71c71c71c7p+1L}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const picture::PiecesOutcome outcome = picture::SplitIntoPieces(c.polygon, c.cuts);
    ASSERT_TRUE(outcome.defined);
    ASSERT_EQ(outcome.pieces.size(), c.labels.size());
    for (std::size_t k = 0; k < c.labels.size(); ++k) {
      EXPECT_EQ(outcome.pieces[k].labelAt.x, c.labels[k].x) << "piece " << k;
      EXPECT_EQ(outcome.pieces[k].labelAt.y, c.labels[k].y) << "piece " << k;
    }
  }
}

// Two points closer than the tolerance (a billionth of the polygon's size, the largest
// distance between its vertices) are one: a spike whose tip comes that near the opposite
// edge makes the polygon not simple; a tip a little farther does not. The largest distance
// is found however late its pair comes and however many pairs come near it.
TEST(PiecesTolerance, AVertexWithinItOfAnotherEdgeTouchesIt) {
  const struct {
    const char* what;
    std::vector<Point> (*polygon)(long double tip);  // the tip's height over the edge y = 0
    long double size;
  } cases[] = {
      {"a square with a spike",
       [](long double tip) { return std::vector<Point>{{0, 0}, {10, 0}, {10, 10}, {6, 10}, {5, tip}, {4, 10}, {0, 10}}; },
       std::hypot(10.0L, 10.0L)},
      {"the same from the tip: the largest distance is met late",
       [](long double tip) { return std::vector<Point>{{5, tip}, {4, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}, {6, 10}}; },
       std::hypot(10.0L, 10.0L)},
      {"a needle with ten vertices at either end: a hundred pairs near the largest distance",
       [](long double tip) {
         std::vector<Point> needle{{0, 0}, {300000, 0}, {700000, 0}};  // no edge as long as the needle
         for (int k = 0; k <= 9; ++k) needle.push_back({1e6L, static_cast<long double>(k)});
         needle.insert(needle.end(), {{500001, 9}, {500000, tip}, {499999, 9}});
         for (int k = 9; k >= 1; --k) needle.push_back({0, static_cast<long double>(k)});
         return needle;
       },
       std::hypot(1e6L, 9.0L)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const long double tolerance = c.size * 1e-9L;
    const picture::PiecesOutcome near = picture::SplitIntoPieces(c.polygon(tolerance * 0.9L), {});
    EXPECT_FALSE(near.defined);
    EXPECT_EQ(near.Note(checklib::Language::English), "the polygon is not simple");
    EXPECT_TRUE(picture::SplitIntoPieces(c.polygon(tolerance * 1.1L), {}).defined);
  }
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
