#pragma once
// Where a strict rule's failure lies, in the checker's own 80-bit arithmetic, for the
// decision record's `meeting`: shown by tools, never judged by. Allocates nothing.
#include "geometry/point.h"

namespace checker {

// The point of the line a → b where the line c → d meets it; a when the lines are parallel.
geometry::Point LinesMeet(geometry::Point a, geometry::Point b, geometry::Point c, geometry::Point d);

// The rounded (a + b) / 2: the cut's middle the strict rule tests.
geometry::Point MiddleOf(geometry::Point a, geometry::Point b);

// The middle of the part of segment a, b that segment c, d (on the same line) covers.
geometry::Point MiddleOfCommonPart(geometry::Point a, geometry::Point b, geometry::Point c, geometry::Point d);

}  // namespace checker
