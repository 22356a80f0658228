#include "geometry/plane.h"

namespace plane {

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

}  // namespace plane
