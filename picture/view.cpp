/*
 * Fits a scene into a screen rectangle and extends lines to that rectangle's edges. The
 * constructor reduces the finite points to a centre, a span and a radius, which ToScreen applies
 * to a point; LineAcross takes points already converted and needs only the area.
 */
#include "picture/view.h"

#include <algorithm>
#include <cmath>

namespace picture {

bool View::Finite(DrawPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }

View::View(const std::vector<DrawPoint>& scene, Area area, double margin) : area_(area) {
  // Stays at least 1 even when the margin uses up the area.
  radius_ = std::max(1.0, std::min(area.width, area.height) / 2 - margin);
  bool any = false;
  long double minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (const DrawPoint& p : scene) {
    if (!Finite(p)) continue;
    if (!any) {
      minX = maxX = p.x;
      minY = maxY = p.y;
      any = true;
    }
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  // ToScreen halves its point too, so the factors cancel: x from 0 to 8 gives centreX_ 2 and
  // halfSpan_ 2, and x = 8 maps to (4 - 2) / 2 = 1.
  centreX_ = (minX / 2 + maxX / 2) / 2;
  centreY_ = (minY / 2 + maxY / 2) / 2;
  halfSpan_ = std::max(maxX / 2 - minX / 2, maxY / 2 - minY / 2) / 2;
  if (!(halfSpan_ > 0)) halfSpan_ = 1;  // a single point (or none) sits in the middle
}

ScreenPoint View::ToScreen(DrawPoint p) const {
  const long double u = (p.x / 2 - centreX_) / halfSpan_;  // -1 .. 1 across the scene
  const long double v = (p.y / 2 - centreY_) / halfSpan_;
  return {area_.left + area_.width / 2 + static_cast<double>(u) * radius_,
          area_.top + area_.height / 2 - static_cast<double>(v) * radius_};
}

// Clips a + t * (b - a), where t may leave 0 to 1: for an area from 0 to 100 across, a.x = 20 and
// b.x = 40 on a level line give t from -1 to 4. A line that misses the area also returns false,
// with from and to untouched.
bool View::LineAcross(ScreenPoint a, ScreenPoint b, ScreenPoint& from, ScreenPoint& to) const {
  const double dx = b.x - a.x, dy = b.y - a.y;
  if (std::hypot(dx, dy) < 1e-9) return false;
  double low = -INFINITY, high = INFINITY;
  const double bounds[4][2] = {{dx, a.x - area_.left}, {-dx, area_.left + area_.width - a.x},
                               {dy, a.y - area_.top}, {-dy, area_.top + area_.height - a.y}};
  for (const auto& [direction, room] : bounds) {
    // Parallel to this edge: either wholly beyond it or not limited by it.
    if (direction == 0) {
      if (room < 0) return false;
      continue;
    }
    const double t = -room / direction;
    if (direction > 0) low = std::max(low, t);
    else high = std::min(high, t);
  }
  if (!(low < high)) return false;
  from = {a.x + dx * low, a.y + dy * low};
  to = {a.x + dx * high, a.y + dy * high};
  return true;
}

}  // namespace picture
