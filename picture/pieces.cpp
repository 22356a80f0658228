#include "picture/pieces.h"

#include <algorithm>
#include <cmath>

#include "picture/messages.h"

namespace picture {
namespace {

namespace notes = messages::notes;

using Point = DrawPoint;
using Ring = std::vector<Point>;

// Far below the overflow of squares and products in 80-bit arithmetic.
constexpr long double kCoordinateLimit = 1e1000L;
// Closeness, relative to the size of the scene: looser than rounding, far tighter than the
// checker's tolerance on a typical test.
constexpr long double kRelativeTolerance = 1e-9L;

Point Minus(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
long double Cross(Point u, Point v) { return u.x * v.y - u.y * v.x; }
long double Dot(Point u, Point v) { return u.x * v.x + u.y * v.y; }
long double Length(Point u) { return std::hypot(u.x, u.y); }

long double SignedArea(const Ring& ring) {
  long double sum = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) sum += Cross(ring[i], ring[(i + 1) % ring.size()]);
  return sum / 2;
}

long double DistanceToSegment(Point p, Point a, Point b) {
  const Point ab = Minus(b, a);
  const long double lengthSquared = Dot(ab, ab);
  long double t = lengthSquared > 0 ? Dot(Minus(p, a), ab) / lengthSquared : 0;
  t = std::clamp(t, 0.0L, 1.0L);
  return Length(Minus(p, {a.x + ab.x * t, a.y + ab.y * t}));
}

long double DistanceToBoundary(Point p, const Ring& ring) {
  long double nearest = INFINITY;
  for (std::size_t i = 0; i < ring.size(); ++i)
    nearest = std::min(nearest, DistanceToSegment(p, ring[i], ring[(i + 1) % ring.size()]));
  return nearest;
}

bool Encloses(const Ring& ring, Point p) {
  bool inside = false;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const Point a = ring[i], b = ring[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

struct Scene {
  long double tolerance;     // two points closer than this are one
  long double endTolerance;  // a cut end this close to a boundary reaches it
};

bool StrictlyInside(const Ring& ring, Point p, const Scene& scene) {
  return Encloses(ring, p) && DistanceToBoundary(p, ring) > scene.tolerance;
}

bool SegmentsTouch(Point a, Point b, Point c, Point d, long double tolerance) {
  const long double abc = Cross(Minus(b, a), Minus(c, a)), abd = Cross(Minus(b, a), Minus(d, a));
  const long double cda = Cross(Minus(d, c), Minus(a, c)), cdb = Cross(Minus(d, c), Minus(b, c));
  if (((abc > 0 && abd < 0) || (abc < 0 && abd > 0)) && ((cda > 0 && cdb < 0) || (cda < 0 && cdb > 0))) return true;
  return DistanceToSegment(c, a, b) <= tolerance || DistanceToSegment(d, a, b) <= tolerance ||
         DistanceToSegment(a, c, d) <= tolerance || DistanceToSegment(b, c, d) <= tolerance;
}

// Consecutive repeats dropped, and no edge may meet another but its neighbours at their
// shared vertex.
bool MakeSimpleRing(const std::vector<Point>& polygon, const Scene& scene, Ring& ring, Words& note) {
  for (const Point& p : polygon)
    if (ring.empty() || Length(Minus(p, ring.back())) > scene.tolerance) ring.push_back(p);
  while (ring.size() > 1 && Length(Minus(ring.front(), ring.back())) <= scene.tolerance) ring.pop_back();
  if (ring.size() < 3) {
    note = notes::kFewVertices;
    return false;
  }
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      const bool neighbours = j == i + 1 || (i == 0 && j == n - 1);
      const Point a = ring[i], b = ring[(i + 1) % n], c = ring[j], d = ring[(j + 1) % n];
      if (neighbours) {
        // Neighbours meet only at their shared vertex: no fold back along each other.
        const Point shared = j == i + 1 ? b : a;
        const Point p = j == i + 1 ? a : b, q = j == i + 1 ? d : c;
        const Point u = Minus(p, shared), v = Minus(q, shared);
        if (std::fabs(Cross(u, v)) <= scene.tolerance * std::max(Length(u), Length(v)) && Dot(u, v) > 0) {
          note = notes::kEdgesOverlap;
          return false;
        }
      } else if (SegmentsTouch(a, b, c, d, scene.tolerance)) {
        note = notes::kNotSimple;
        return false;
      }
    }
  }
  if (std::fabs(SignedArea(ring)) <= scene.tolerance * scene.tolerance) {
    note = notes::kNoArea;
    return false;
  }
  if (SignedArea(ring) < 0) std::reverse(ring.begin(), ring.end());
  return true;
}

struct BoundaryPoint {
  std::size_t index;  // in the ring with the crossings inserted
  long double t;      // along the cut, 0 at end 1, 1 at end 2
};

// Splits `ring` by the parts of the cut that run through its inside; false when the cut ends
// strictly inside it.
bool SplitRing(const Ring& ring, Point a, Point b, const Scene& scene, std::vector<Ring>& out, int depth) {
  const Point ab = Minus(b, a);
  const long double length = Length(ab);
  const auto side = [&](Point p) { return Cross(ab, Minus(p, a)) / length; };
  const auto along = [&](Point p) { return Dot(Minus(p, a), ab) / (length * length); };
  const long double slack = scene.tolerance / length;

  Ring withCrossings;
  std::vector<BoundaryPoint> onCut;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Point p = ring[i], q = ring[(i + 1) % ring.size()];
    const long double sp = side(p), sq = side(q);
    if (std::fabs(sp) <= scene.tolerance) {
      const long double t = along(p);
      if (t >= -slack && t <= 1 + slack) onCut.push_back({withCrossings.size(), t});
    }
    withCrossings.push_back(p);
    if ((sp > scene.tolerance && sq < -scene.tolerance) || (sp < -scene.tolerance && sq > scene.tolerance)) {
      const long double f = sp / (sp - sq);
      const Point x{p.x + (q.x - p.x) * f, p.y + (q.y - p.y) * f};
      const long double t = along(x);
      if (t >= -slack && t <= 1 + slack) {
        onCut.push_back({withCrossings.size(), t});
        withCrossings.push_back(x);
      }
    }
  }
  std::sort(onCut.begin(), onCut.end(), [](const BoundaryPoint& l, const BoundaryPoint& r) { return l.t < r.t; });

  const auto at = [&](long double t) { return Point{a.x + ab.x * t, a.y + ab.y * t}; };
  // A cut end short of the boundary, with the inside on its way to the boundary: dangling.
  const long double first = onCut.empty() ? 1 : onCut.front().t;
  const long double last = onCut.empty() ? 0 : onCut.back().t;
  const auto dangles = [&](Point end, long double middle) {
    return StrictlyInside(ring, at(middle), scene) && DistanceToBoundary(end, ring) > scene.endTolerance;
  };
  if (first > slack && dangles(a, std::min(first, 1.0L) / 2)) return false;
  if (last < 1 - slack && dangles(b, (std::max(last, 0.0L) + 1) / 2)) return false;

  for (std::size_t k = 0; k + 1 < onCut.size(); ++k) {
    const BoundaryPoint u = onCut[k], v = onCut[k + 1];
    if (v.t - u.t <= slack || !StrictlyInside(withCrossings, at((u.t + v.t) / 2), scene)) continue;
    if (depth > 200) return false;
    const std::size_t from = std::min(u.index, v.index), to = std::max(u.index, v.index);
    Ring one(withCrossings.begin() + static_cast<long>(from), withCrossings.begin() + static_cast<long>(to) + 1);
    Ring other(withCrossings.begin() + static_cast<long>(to), withCrossings.end());
    other.insert(other.end(), withCrossings.begin(), withCrossings.begin() + static_cast<long>(from) + 1);
    return SplitRing(one, a, b, scene, out, depth + 1) && SplitRing(other, a, b, scene, out, depth + 1);
  }
  out.push_back(ring);
  return true;
}

// The label search works in double, on points relative to the piece's box: it places text
// on a screen, and its cost is most of a drawing's.
struct Flat {
  double x, y;
};

// Squared distance from p to the segment a, b.
double SegmentDistance2(Flat p, Flat a, Flat b) {
  const double abx = b.x - a.x, aby = b.y - a.y, apx = p.x - a.x, apy = p.y - a.y;
  const double length = abx * abx + aby * aby;
  const double t = length > 0 ? std::clamp((apx * abx + apy * aby) / length, 0.0, 1.0) : 0.0;
  const double dx = apx - abx * t, dy = apy - aby * t;
  return dx * dx + dy * dy;
}

// Even-odd inside test; the squared distance to the boundary where inside, -1 elsewhere.
double InsideDistance2(const std::vector<Flat>& ring, Flat p) {
  bool inside = false;
  double nearest = INFINITY;
  for (std::size_t k = 0; k < ring.size(); ++k) {
    const Flat u = ring[k], v = ring[(k + 1) % ring.size()];
    if ((u.y > p.y) != (v.y > p.y) && p.x < u.x + (p.y - u.y) * (v.x - u.x) / (v.y - u.y)) inside = !inside;
    nearest = std::min(nearest, SegmentDistance2(p, u, v));
  }
  return inside ? nearest : -1;
}

// The label's place: an inside point as far from the piece's boundary as a search finds,
// so that the label sits inside a piece of any shape (a U's centroid lies outside it). A
// grid over the piece's box, then finer grids around the best point so far.
Point LabelPoint(const Ring& ring) {
  long double left = ring[0].x, right = ring[0].x, low = ring[0].y, high = ring[0].y;
  for (const Point& p : ring) {
    left = std::min(left, p.x), right = std::max(right, p.x);
    low = std::min(low, p.y), high = std::max(high, p.y);
  }
  const long double scale = std::max(right - left, high - low);
  if (!(scale > 0) || !std::isfinite(scale)) return ring[0];
  std::vector<Flat> flat;
  for (const Point& p : ring) flat.push_back({static_cast<double>((p.x - left) / scale), static_cast<double>((p.y - low) / scale)});
  constexpr int kSteps = 6;
  double stepX = static_cast<double>((right - left) / scale) / kSteps, stepY = static_cast<double>((high - low) / scale) / kSteps;
  Flat best{stepX * kSteps / 2, stepY * kSteps / 2};
  double bestDistance = InsideDistance2(flat, best);
  Flat centre = best;
  for (int round = 0; round < 3; ++round) {
    const double shift = round == 0 ? 0.5 : 0;
    for (int i = -kSteps / 2; i <= kSteps / 2; ++i) {
      for (int j = -kSteps / 2; j <= kSteps / 2; ++j) {
        const Flat p{centre.x + stepX * (i + shift), centre.y + stepY * (j + shift)};
        const double distance = InsideDistance2(flat, p);
        if (distance > bestDistance) bestDistance = distance, best = p;
      }
    }
    centre = best;
    stepX /= kSteps / 2, stepY /= kSteps / 2;
  }
  if (bestDistance < 0) return ring[0];
  return {left + static_cast<long double>(best.x) * scale, low + static_cast<long double>(best.y) * scale};
}

bool Finite(Point p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) < kCoordinateLimit && std::fabs(p.y) < kCoordinateLimit;
}

}  // namespace

PiecesOutcome SplitIntoPieces(const std::vector<Point>& polygon, const std::vector<CutSegment>& cuts) {
  PiecesOutcome outcome;
  long double extent = 0;
  for (const Point& p : polygon) {
    if (!Finite(p)) {
      outcome.note = notes::kVertexTooFar;
      return outcome;
    }
    extent = std::max({extent, std::fabs(p.x), std::fabs(p.y)});
  }
  for (const CutSegment& cut : cuts) {
    if (!Finite(cut.first) || !Finite(cut.second)) {
      outcome.note = notes::kCutEndTooFar;
      return outcome;
    }
  }
  long double span = 0;
  for (const Point& p : polygon)
    for (const Point& q : polygon) span = std::max(span, Length(Minus(p, q)));
  const long double size = std::max(span, extent * 1e-9L);
  // The checker lets an end lie 1e-6 of doubled area off an edge's line.
  const Scene scene{size * kRelativeTolerance, std::max(size * 1e-7L, 1e-6L)};

  Ring ring;
  if (!MakeSimpleRing(polygon, scene, ring, outcome.note)) return outcome;
  outcome.polygonArea = SignedArea(ring);

  std::vector<Ring> pieces{ring};
  for (std::size_t c = 0; c < cuts.size(); ++c) {
    const auto [a, b] = cuts[c];
    if (Length(Minus(b, a)) <= scene.tolerance) continue;
    std::vector<Ring> next;
    for (const Ring& piece : pieces) {
      if (!SplitRing(piece, a, b, scene, next, 0)) {
        outcome.note = notes::kEndsInside;
        outcome.noteCut = std::to_string(c + 1);
        return outcome;
      }
    }
    pieces = std::move(next);
  }
  for (const Ring& piece : pieces) outcome.pieces.push_back({piece, SignedArea(piece), LabelPoint(piece)});
  outcome.defined = true;
  return outcome;
}

}  // namespace picture
