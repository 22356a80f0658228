/*
 * Measures a point's offset from a line with a cross product and its position along it with a dot
 * product. The segment tests combine the two, with Epsilon applied to the cross value and to
 * coincident ends.
 */
#include "geometry/plane.h"

namespace geometry {

// With a (0,0), b (4,0) and c (1,2) this is 0 - 8 = -8: c lies to the left.
Extended CrossAt(Point a, Point b, Point c) {
  const Extended cx = c.x - a.x;
  const Extended cy = c.y - a.y;
  const Extended bx = b.x - a.x;
  const Extended by = b.y - a.y;
  const Extended first = cx * by;
  const Extended second = bx * cy;
  return first - second;
}

bool NearlyEqual(Extended a, Extended b) { return checklib::Fabs(a - b) < Epsilon; }

bool SamePoint(Point p, Point q) { return NearlyEqual(p.x, q.x) && NearlyEqual(p.y, q.y); }

Extended DotAt(Point a, Point b, Point c) {
  const Extended first = (c.x - a.x) * (b.x - a.x);
  const Extended second = (c.y - a.y) * (b.y - a.y);
  return first + second;
}

int SideOf(Extended cross) { return cross > Epsilon ? 1 : cross < -Epsilon ? -1 : 0; }

bool OnSegment(Point p, Point a, Point b) {
  // The ends go first: a point within Epsilon of one may project just outside the range below.
  if (SamePoint(p, a) || SamePoint(p, b)) return true;
  // An edge of no length has no line: every point would be in its band.
  if (SamePoint(a, b) || !(checklib::Fabs(CrossAt(p, a, b)) < Epsilon)) return false;
  const Extended along = DotAt(a, b, p);
  // With a (0,0) and b (4,0), p (5,0) gives 20 against 16, so it is outside.
  return along >= Extended{} && along <= DotAt(a, b, b);
}

bool StrictlyBetween(Point p, Point a, Point b) {
  if (SideOf(CrossAt(a, b, p)) != 0 || SamePoint(p, a) || SamePoint(p, b)) return false;
  const Extended along = DotAt(a, b, p);
  return along > Extended{} && along < DotAt(a, b, b);
}

}  // namespace geometry
