#pragma once
// A point of the drawing: SVG user units, x growing to the right and y downwards.

namespace picture {

struct ScreenPoint {
  double x;
  double y;
};

}  // namespace picture
