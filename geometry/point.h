#pragma once
// A point of the plane: two 80-bit extended reals, any finite values, no invariant.
#include <checklib/extended.h>

namespace geometry {

struct Point {
  checklib::Extended x;
  checklib::Extended y;
};

}  // namespace geometry
