#pragma once
// A point of the plane: two 80-bit extended reals, any finite values, no invariant.
#include "platform/extended_arithmetic.h"

namespace plane {

struct Point {
  long double x;
  long double y;
};

}  // namespace plane
