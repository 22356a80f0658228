#include "checker/strict_rule.h"

#include <checklib/checklib.h>

#include "checker/decision_record.h"
#include "checker/meeting_point.h"
#include "checker/messages.h"
#include "checker/rejections.h"
#include "geometry/plane.h"

namespace checker {
namespace {

using geometry::Point;

const DecisionRecord& answer = decisionRecord;

Point Vertex(int k) { return answer.vertices[k]; }

// The last edge holding p on its segment; 0: none.
int EdgeHolding(Point p) {
  int edge = 0;
  for (int k = 1; k <= answer.vertexCount; ++k)
    if (geometry::OnSegment(p, Vertex(k), Vertex(k + 1))) edge = k;
  return edge;
}

// Both segments' ends lie strictly on both sides of the other's line.
bool CrossProperly(Point a, Point b, Point c, Point d) {
  using geometry::CrossAt;
  using geometry::SideOf;
  return SideOf(CrossAt(a, b, c)) * SideOf(CrossAt(a, b, d)) < 0 &&
         SideOf(CrossAt(c, d, a)) * SideOf(CrossAt(c, d, b)) < 0;
}

// The winding number of the polygon around p, for a p on no edge: the sign of each cross
// value is then clear of the tolerance band's doubt.
int WindingAround(Point p) {
  int winding = 0;
  const checklib::Extended zero{};
  for (int k = 1; k <= answer.vertexCount; ++k) {
    const Point u = Vertex(k), v = Vertex(k + 1);
    const checklib::Extended cross = geometry::CrossAt(u, v, p);  // negative: p left of u → v
    if (u.y <= p.y) {
      if (v.y > p.y && cross < zero) ++winding;
    } else if (v.y <= p.y && cross > zero) {
      --winding;
    }
  }
  return winding;
}

bool Collinear(Point a, Point b, Point c, Point d) {
  return geometry::SideOf(geometry::CrossAt(a, b, c)) == 0 && geometry::SideOf(geometry::CrossAt(a, b, d)) == 0;
}

}  // namespace

void TestEndOnBoundary(int end, int cut) {
  const int edge = EdgeHolding(answer.ends[end][cut]);
  decisionRecord.endEdge[end][cut] = static_cast<std::int16_t>(edge);
  if (edge == 0) RejectEnd(end, cut, messages::kNotOnBoundary);
}

void TestCutInside(int cut) {
  const Point a = answer.ends[1][cut], b = answer.ends[2][cut];
  if (geometry::SamePoint(a, b)) RejectCut(Failure::NoLength, cut, messages::kHasNoLength, 0);
  // An edge that holds an end of the cut meets the cut's line there: within the tolerance
  // its sides may still read as a crossing, at that end.
  for (int k = 1; k <= answer.vertexCount; ++k) {
    const Point u = Vertex(k), v = Vertex(k + 1);
    if (CrossProperly(a, b, u, v) && !geometry::OnSegment(a, u, v) && !geometry::OnSegment(b, u, v))
      RejectCut(Failure::CrossesEdge, cut, messages::kCrossesEdge, k);
  }
  // A cut that grazes a reflex vertex crosses no edge properly, yet leaves the polygon there
  // or runs along its boundary.
  for (int k = 1; k <= answer.vertexCount; ++k)
    if (geometry::StrictlyBetween(Vertex(k), a, b)) RejectCut(Failure::TouchesVertex, cut, messages::kTouchesVertex, k);
  // Now the cut's inside meets the boundary nowhere: it lies all inside or all outside, or
  // all along one edge, and its middle tells which.
  const Point middle = MiddleOf(a, b);
  if (const int edge = EdgeHolding(middle); edge != 0) RejectCut(Failure::AlongBoundary, cut, messages::kRunsAlongEdge, edge);
  if (WindingAround(middle) == 0) RejectCut(Failure::Outside, cut, messages::kRunsOutside, 0);
}

void TestStrictPair(int i, int j) {
  const auto& ends = answer.ends;
  const Point a = ends[1][i], b = ends[2][i], c = ends[1][j], d = ends[2][j];
  if ((geometry::SamePoint(a, c) && geometry::SamePoint(b, d)) || (geometry::SamePoint(a, d) && geometry::SamePoint(b, c)))
    RejectPair(Failure::Coinciding, i, j, messages::kCoincide);
  // Cuts with a common end meet there; within the tolerance their sides may still read as a
  // crossing.
  const bool commonEnd = geometry::SamePoint(a, c) || geometry::SamePoint(a, d) || geometry::SamePoint(b, c) || geometry::SamePoint(b, d);
  if (!commonEnd && CrossProperly(a, b, c, d)) RejectPair(Failure::Crossing, i, j, messages::kCross);
  // Every end of each against the other, so that the order of the two cannot matter.
  const bool touches[4] = {geometry::StrictlyBetween(c, a, b), geometry::StrictlyBetween(d, a, b),
                           geometry::StrictlyBetween(a, c, d), geometry::StrictlyBetween(b, c, d)};
  const bool any = touches[0] || touches[1] || touches[2] || touches[3];
  if (any && (Collinear(a, b, c, d) || Collinear(c, d, a, b))) RejectPair(Failure::Overlapping, i, j, messages::kOverlap);
  if (touches[0]) RejectEndOnCut(1, j, i);
  if (touches[1]) RejectEndOnCut(2, j, i);
  if (touches[2]) RejectEndOnCut(1, i, j);
  if (touches[3]) RejectEndOnCut(2, i, j);
}

}  // namespace checker
