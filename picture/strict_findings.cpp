/*
 * Finds where a cut runs outside the polygon by breaking it at the places where it meets edges and
 * testing the middle of each stretch. Places on the cut are parameters from 0 at its first end to
 * 1 at its second, so sorting them gives the order along the cut. Outside stretches that share a
 * point are joined into one.
 */
#include "picture/strict_findings.h"

#include <algorithm>
#include <cmath>

namespace picture {
namespace {

long double Cross(DrawPoint a, DrawPoint b, DrawPoint c) {  // (b - a) × (c - a)
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

DrawPoint At(DrawPoint a, DrawPoint b, long double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Even-odd inside test of the drawing's own, for the middles of the cut's pieces.
bool Inside(const std::vector<DrawPoint>& polygon, DrawPoint p) {
  bool inside = false;
  for (std::size_t k = 0; k < polygon.size(); ++k) {
    const DrawPoint u = polygon[k], v = polygon[(k + 1) % polygon.size()];
    // The first test counts a vertex with only one of its two sides of the ray, and keeps level
    // edges away from the division.
    if ((u.y > p.y) != (v.y > p.y) && p.x < u.x + (p.y - u.y) * (v.x - u.x) / (v.y - u.y)) inside = !inside;
  }
  return inside;
}

const CutSeen& Cut(const PictureModel& model, int number) { return model.cuts[static_cast<std::size_t>(number - 1)]; }

}  // namespace

std::vector<DrawSegment> OutsideParts(const PictureModel& model, int number) {
  std::vector<DrawPoint> polygon;
  for (const geometry::Point& v : model.vertices) polygon.push_back(ToDraw(v));
  const CutSeen& cut = Cut(model, number);
  const DrawPoint a = ToDraw(cut.ends[0].point), b = ToDraw(cut.ends[1].point);
  // The cut's parameters where it meets an edge's segment, the ends included.
  std::vector<long double> at{0, 1};
  for (std::size_t k = 0; k < polygon.size(); ++k) {
    const DrawPoint u = polygon[k], v = polygon[(k + 1) % polygon.size()];
    const long double du = Cross(a, b, u), dv = Cross(a, b, v);
    // Both ends of the edge are equally far from the cut's line, and the division below would be
    // by zero. The ends of an edge lying along the cut are found through neighbours that turn off
    // the line.
    if (du == dv) continue;  // parallel
    // The signed distances give the place on the edge: 2 and -2 meet halfway, at 0.5.
    const long double s = du / (du - dv);
    if (s < 0 || s > 1) continue;
    const DrawPoint meet = At(u, v, s);
    const long double length = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
    if (length == 0) continue;
    const long double t = ((meet.x - a.x) * (b.x - a.x) + (meet.y - a.y) * (b.y - a.y)) / length;
    if (t > 0 && t < 1) at.push_back(t);
  }
  std::sort(at.begin(), at.end());
  std::vector<DrawSegment> parts;
  for (std::size_t i = 0; i + 1 < at.size(); ++i) {
    if (at[i + 1] - at[i] <= 0) continue;
    // No recorded meeting lies between two neighbouring parameters, so the middle speaks for the
    // stretch. A level cut from x = -1 to 3 through a square spanning 0 to 2 gives 0, 0.25, 0.75,
    // 1: the outer two stretches are kept.
    if (Inside(polygon, At(a, b, (at[i] + at[i + 1]) / 2))) continue;
    // Exact comparison works because both points come from the same formula and an equal
    // parameter.
    if (!parts.empty() && parts.back().to.x == At(a, b, at[i]).x && parts.back().to.y == At(a, b, at[i]).y)
      parts.back().to = At(a, b, at[i + 1]);
    else
      parts.push_back({At(a, b, at[i]), At(a, b, at[i + 1])});
  }
  return parts;
}

}  // namespace picture
