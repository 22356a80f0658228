#pragma once
// The picture's own arithmetic, for drawing only: points in long double, which holds every
// 80-bit value of the checker exactly on each target (the x87 format itself, or binary128).
// Nothing judged is computed with it.
#include <checklib/extended.h>

#include "geometry/point.h"

namespace picture {

struct DrawPoint {
  long double x;
  long double y;
};

inline DrawPoint ToDraw(geometry::Point p) { return {checklib::ToLongDouble(p.x), checklib::ToLongDouble(p.y)}; }

}  // namespace picture
