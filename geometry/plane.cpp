#include "geometry/plane.h"

#include <cmath>

namespace plane {

long double CrossAt(Point a, Point b, Point c) {
  const long double cx = c.x - a.x;
  const long double cy = c.y - a.y;
  const long double bx = b.x - a.x;
  const long double by = b.y - a.y;
  const long double first = cx * by;
  const long double second = bx * cy;
  return first - second;
}

bool NearlyEqual(long double a, long double b) { return std::fabs(a - b) < Epsilon; }

bool SamePoint(Point p, Point q) { return NearlyEqual(p.x, q.x) && NearlyEqual(p.y, q.y); }

}  // namespace plane
