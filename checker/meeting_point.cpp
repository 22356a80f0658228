/*
 * Finds points on a segment as a + (b - a) * t, with t taken from ratios of cross or dot values.
 */
#include "checker/meeting_point.h"

#include "geometry/plane.h"

namespace checker {
namespace {

using checklib::Extended;
using geometry::Point;

Point PointAlong(Point a, Point b, Extended t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

}  // namespace

Point LinesMeet(Point a, Point b, Point c, Point d) {
  // For a = (0,0), b = (4,0), c = (1,-1), d = (1,1) the values are -2 and 6, so t = -2 / -8 = 1/4
  // and the point is (1,0).
  const Extended da = geometry::CrossAt(c, d, a), db = geometry::CrossAt(c, d, b);
  if (da == db) return a;
  return PointAlong(a, b, da / (da - db));
}

Point MiddleOf(Point a, Point b) {
  const Extended half = checklib::ExtendedFromBits(0x3FFE, 0x8000000000000000);
  return {(a.x + b.x) * half, (a.y + b.y) * half};
}

Point MiddleOfCommonPart(Point a, Point b, Point c, Point d) {
  const Extended length = geometry::DotAt(a, b, b);
  const Extended zero{};
  if (length == zero) return a;
  // Positions along a, b: 0 at a, 1 at b. Fractions 1.5 and 0.5 are swapped, then clamped to 0.5
  // and 1, giving the middle 0.75.
  Extended from = geometry::DotAt(a, b, c) / length, to = geometry::DotAt(a, b, d) / length;
  if (to < from) {
    const Extended swap = from;
    from = to;
    to = swap;
  }
  const Extended one = checklib::ExtendedFromInt32(1);
  if (from < zero) from = zero;
  if (one < to) to = one;
  return PointAlong(a, b, MiddleOf({from, zero}, {to, zero}).x);
}

}  // namespace checker
