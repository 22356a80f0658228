#pragma once
// Where the plane goes on the drawing: one uniform scale that fits every finite point of
// the scene into the drawing area, computed on halves so that no difference of huge
// coordinates overflows and no tiny span divides by zero.
#include <vector>

#include "picture/draw_point.h"
#include "picture/screen_point.h"

namespace picture {

struct Area {
  double left, top, width, height;
};

class View {
 public:
  View(const std::vector<DrawPoint>& scene, Area area, double margin);

  static bool Finite(DrawPoint p);
  // Screen coordinates grow right and down; the plane's second axis points up.
  ScreenPoint ToScreen(DrawPoint p) const;
  ScreenPoint ToScreen(geometry::Point p) const { return ToScreen(ToDraw(p)); }
  const Area& area() const { return area_; }
  // Screen units per unit of the plane.
  long double Scale() const { return radius_ / (2 * halfSpan_); }

  // The part of the straight line through a and b (screen points) inside the area; false
  // when a and b are too close to give a direction.
  bool LineAcross(ScreenPoint a, ScreenPoint b, ScreenPoint& from, ScreenPoint& to) const;

 private:
  Area area_;
  long double centreX_ = 0, centreY_ = 0;  // halves of the scene's centre
  long double halfSpan_ = 1;               // half the scene's larger extent, halved
  double radius_;                          // half the usable side of the area
};

}  // namespace picture
