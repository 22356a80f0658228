#pragma once
// The plane primitives of the cut checks. Pure functions in 80-bit extended arithmetic,
// every difference and product rounded on its own; no state, no verdicts. Values that
// leave the finite range follow IEEE rules: a NaN compares false, so it matches nothing.
#include "geometry/point.h"

namespace geometry {

using checklib::Extended;

// The 80-bit value nearest to 1e-6: the tolerance of every comparison.
inline constexpr Extended Epsilon = checklib::ExtendedFromBits(0x3FEB, 0x8637BD05AF6C69B6);

// (c - a) × (b - a) = (c.x - a.x)(b.y - a.y) - (b.x - a.x)(c.y - a.y): positive when c lies
// to the right of the directed line a → b, negative to its left, 0 on it. Its magnitude is
// twice the area of the triangle a, b, c.
Extended CrossAt(Point a, Point b, Point c);

// |a - b| < Epsilon, strictly.
bool NearlyEqual(Extended a, Extended b);

// Both coordinates nearly equal; the second is compared only when the first passes.
bool SamePoint(Point p, Point q);

// (c - a) · (b - a): where c projects onto the line a → b, 0 at a and |b - a|² at b.
Extended DotAt(Point a, Point b, Point c);

// The side of a cross value with the tolerance: 1 above Epsilon, -1 below -Epsilon, 0 in
// the band between them (its bounds included).
int SideOf(Extended cross);

// p lies on the segment a, b: on its line (|CrossAt| < Epsilon) with its projection between
// a and b, bounds included; or the same point as a or b. A segment whose ends are the same
// point holds only that point.
bool OnSegment(Point p, Point a, Point b);

// p lies on the segment a, b strictly between its ends: in the band of its line (side 0),
// its projection strictly between a and b, and the same point as neither.
bool StrictlyBetween(Point p, Point a, Point b);

}  // namespace geometry
