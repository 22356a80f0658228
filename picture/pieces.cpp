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

// From the segment's point nearest to p to p.
Point OffSegment(Point p, Point a, Point b) {
  const Point ab = Minus(b, a);
  const long double lengthSquared = Dot(ab, ab);
  long double t = lengthSquared > 0 ? Dot(Minus(p, a), ab) / lengthSquared : 0;
  t = std::clamp(t, 0.0L, 1.0L);
  return Minus(p, {a.x + ab.x * t, a.y + ab.y * t});
}

// Length(offset) <= limit, hypot asked only where the square comes near the limit's: a
// square beyond four times the limit's is beyond it however both are rounded, and one below
// a quarter of it within it (the squares of the coordinates below kCoordinateLimit are
// finite, and of a limit within these bounds normal).
bool Within(Point offset, long double limit) {
  if (limit > 1e-2400L && limit < 1e2400L) {
    const long double square = Dot(offset, offset);
    if (square > 4 * limit * limit) return false;
    if (4 * square < limit * limit) return true;
  }
  return Length(offset) <= limit;
}

// The smallest box around some points.
struct Box {
  long double left, right, low, high;

  [[nodiscard]] long double Magnitude() const { return std::max({std::fabs(left), std::fabs(right), std::fabs(low), std::fabs(high)}); }
};

Box BoxOf(Point a, Point b) { return {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)}; }

Box BoxOf(const Ring& ring) {
  Box box{ring[0].x, ring[0].x, ring[0].y, ring[0].y};
  for (const Point& p : ring) {
    box.left = std::min(box.left, p.x), box.right = std::max(box.right, p.x);
    box.low = std::min(box.low, p.y), box.high = std::max(box.high, p.y);
  }
  return box;
}

constexpr std::size_t kNoEdge = SIZE_MAX;

// Whether p is farther than `limit` from every edge: the nearest one's distance above it.
// An edge whose box p is far outside of (by twice the limit, and far more than rounding
// moves the nearest point) is not measured. `box` is the ring's: the largest coordinate
// of its vertices is the largest of its sides'. The edges are tried from `first` on, where
// the caller expects the nearest: the answer is the same in any order.
bool FartherThan(Point p, const Ring& ring, const Box& box, long double limit, std::size_t first = 0) {
  const long double magnitude = std::max({std::fabs(p.x), std::fabs(p.y), box.Magnitude()});
  const long double margin = 2 * limit + 1e-16L * magnitude;
  const std::size_t n = ring.size();
  for (std::size_t k = 0, i = first; k < n; ++k, i = i + 1 == n ? 0 : i + 1) {
    const Point a = ring[i], b = ring[i + 1 == n ? 0 : i + 1];
    if (std::min(a.x, b.x) - p.x > margin || p.x - std::max(a.x, b.x) > margin || std::min(a.y, b.y) - p.y > margin ||
        p.y - std::max(a.y, b.y) > margin)
      continue;
    if (Within(OffSegment(p, a, b), limit)) return false;
  }
  return true;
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

// Both tests are pure: where the caller names an edge the point likely lies on, the
// distances go first, from that edge, as one edge within the tolerance answers.
bool StrictlyInside(const Ring& ring, const Box& box, Point p, const Scene& scene, std::size_t nearEdge = kNoEdge) {
  if (nearEdge != kNoEdge) return FartherThan(p, ring, box, scene.tolerance, nearEdge) && Encloses(ring, p);
  return Encloses(ring, p) && FartherThan(p, ring, box, scene.tolerance);
}

// An edge's box and how far another edge's box must stay from it for the two to be apart
// (FarApart), computed once for all the pairs it is in.
struct EdgeBox {
  Box box;
  long double gap;
};

EdgeBox EdgeBoxOf(Point a, Point b, long double tolerance) {
  const Box box = BoxOf(a, b);
  return {box, 4 * tolerance + 1e-16L * box.Magnitude()};
}

// Boxes farther apart than a few tolerances and far more than the rounding of differences
// of their coordinates: no point of one comes within the tolerance of the other, however
// it is rounded, so the distances need not be computed (hypot is most of their cost). The
// pair's gap is the larger edge's own: rounding is monotone, so the gap of the larger
// magnitude is the larger gap.
bool FarApart(const EdgeBox& one, const EdgeBox& other) {
  const long double gap = std::max(one.gap, other.gap);
  return other.box.left - one.box.right > gap || one.box.left - other.box.right > gap || other.box.low - one.box.high > gap ||
         one.box.low - other.box.high > gap;
}

int SignOf(long double value) { return (value > 0) - (value < 0); }

// cAgainstAb and dAgainstAb: the signs of Cross(b - a, c - a) and Cross(b - a, d - a), which
// the caller has at hand. The crossing of the other pair is asked only when c and d lie on
// both sides of ab.
bool SegmentsTouch(const Point& a, const Point& b, const Point& c, const Point& d, int cAgainstAb, int dAgainstAb,
                   const EdgeBox& ab, const EdgeBox& cd, long double tolerance) {
  if (cAgainstAb * dAgainstAb < 0 && SignOf(Cross(Minus(d, c), Minus(a, c))) * SignOf(Cross(Minus(d, c), Minus(b, c))) < 0)
    return true;
  if (FarApart(ab, cd)) return false;
  return Within(OffSegment(c, a, b), tolerance) || Within(OffSegment(d, a, b), tolerance) ||
         Within(OffSegment(a, c, d), tolerance) || Within(OffSegment(b, c, d), tolerance);
}

// Consecutive repeats dropped, and no edge may meet another but its neighbours at their
// shared vertex.
bool MakeSimpleRing(const std::vector<Point>& polygon, const Scene& scene, Ring& ring, Words& note) {
  for (const Point& p : polygon)
    if (ring.empty() || !Within(Minus(p, ring.back()), scene.tolerance)) ring.push_back(p);
  while (ring.size() > 1 && Within(Minus(ring.front(), ring.back()), scene.tolerance)) ring.pop_back();
  if (ring.size() < 3) {
    note = notes::kFewVertices;
    return false;
  }
  const std::size_t n = ring.size();
  const auto next = [n](std::size_t i) { return i + 1 == n ? 0 : i + 1; };
  std::vector<EdgeBox> edges;
  edges.reserve(n);
  for (std::size_t i = 0; i < n; ++i) edges.push_back(EdgeBoxOf(ring[i], ring[next(i)], scene.tolerance));
  // Neighbours meet only at their shared vertex: no fold back along each other. The pure
  // tests in the order of their cost.
  const auto overlap = [&](Point p, Point shared, Point q) {
    const Point u = Minus(p, shared), v = Minus(q, shared);
    return Dot(u, v) > 0 && std::fabs(Cross(u, v)) <= scene.tolerance * std::max(Length(u), Length(v));
  };
  // The pairs in order, edge i with every later edge j, the first that meets decides the note.
  for (std::size_t i = 0; i < n; ++i) {
    const Point a = ring[i], b = ring[next(i)];
    if (i + 1 < n && overlap(a, b, ring[next(i + 1)])) {
      note = notes::kEdgesOverlap;
      return false;
    }
    // Edges i + 2 up to the last but for edge 0, whose last neighbour is edge n - 1. Each
    // vertex's side of ab, the sign of Cross(b - a, vertex - a), is the end of one edge and the
    // start of the next.
    const std::size_t last = i == 0 ? n - 2 : n - 1;
    const Point ab = Minus(b, a);
    int cAgainstAb = i + 2 <= last ? SignOf(Cross(ab, Minus(ring[i + 2], a))) : 0;
    for (std::size_t j = i + 2; j <= last; ++j) {
      const Point& d = ring[next(j)];
      const int dAgainstAb = SignOf(Cross(ab, Minus(d, a)));
      if (SegmentsTouch(a, b, ring[j], d, cAgainstAb, dAgainstAb, edges[i], edges[j], scene.tolerance)) {
        note = notes::kNotSimple;
        return false;
      }
      cAgainstAb = dAgainstAb;
    }
    if (i == 0 && overlap(b, a, ring[n - 1])) {
      note = notes::kEdgesOverlap;
      return false;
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

// A cut's segment with what every piece's split asks of it, computed once.
struct CutLine {
  Point a, b;
  Point ab;              // b - a
  long double length;    // of ab
  long double magnitude; // the largest coordinate of a and b
  long double low, high; // the least and largest y of a and b
  long double apart;     // how far below or above that a box is apart from the cut (ClearOfCut)
  long double surelyOn, surelyOff;  // where a cross product's size puts a point (PlaceAgainst)
};

// `magnitude`: the largest coordinate of any piece the cut is tried against.
CutLine LineOf(Point a, Point b, long double magnitude, const Scene& scene) {
  CutLine cut{a, b, Minus(b, a), Length(Minus(b, a)), std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(b.x), std::fabs(b.y)}),
              std::min(a.y, b.y), std::max(a.y, b.y), INFINITY, -1, INFINITY};
  // Only where rounding is relative: a subnormal product divided by a tolerance this small
  // is not.
  if (scene.tolerance > 1e-2000L) cut.apart = 3 * scene.tolerance + 1e-15L * std::max(magnitude, cut.magnitude);
  if (scene.tolerance > 1e-2000L && cut.length < 1e2000L) {
    const long double reach = scene.tolerance * cut.length;
    cut.surelyOn = reach * (1 - 1e-15L), cut.surelyOff = reach * (1 + 1e-15L);
  }
  return cut;
}

// Whether SplitRing would keep a ring in this box whole, without walking it, as most pieces
// are kept for most cuts. Two ways, the cheaper first.
//
// The box lies below or above the cut's segment by cut.apart: three tolerances, and far more
// than rounding. A point the walk puts on the cut lies within two tolerances of the segment,
// up to rounding: a vertex within the tolerance of its line and of its span, or a crossing,
// which lies on its edge and as near the line as rounding leaves its ends' sides. Every
// walked point lies in the box, up to rounding. So the walk puts none on the cut, and the
// cut's middle lies above or below every vertex, where the even-odd test meets no edge.
//
// Or the box lies wholly on one side of the cut's line beyond the tolerance, or wholly
// beyond one of its ends, each by far more than the rounding of the walk's values (they are
// linear, so a box's corners bound them). Then the walk finds no point of the ring on the
// cut, and the cut's middle lies outside the ring.
//
// Side and along are asked only at the corners where they are least and largest: each is a
// difference or sum of products of a corner's coordinate differences, every step rounded,
// and rounding is monotone, so each grows or falls with each coordinate as the cut's
// direction says (side with y where ab.x >= 0 and falls with x where ab.y >= 0; along
// grows with x where ab.x >= 0 and with y where ab.y >= 0), and the corner the direction
// picks holds the least over the four corners exactly, ties included.
bool ClearOfCut(const Box& box, long double boxMagnitude, const CutLine& cut, const Scene& scene) {
  if (box.low - cut.high > cut.apart || cut.low - box.high > cut.apart) return true;
  const long double rounding = 1e-15L * std::max(boxMagnitude, cut.magnitude);
  // In units of the cut's length, which only scales them.
  const auto side = [&](long double x, long double y) { return Cross(cut.ab, Minus({x, y}, cut.a)); };
  const auto along = [&](long double x, long double y) { return Dot(Minus({x, y}, cut.a), cut.ab); };
  const bool sideLowAtRight = cut.ab.y >= 0, sideLowAtLow = cut.ab.x >= 0;
  const bool alongLowAtLeft = cut.ab.x >= 0, alongLowAtLow = cut.ab.y >= 0;
  const long double sideGap = (scene.tolerance + rounding) * cut.length;
  if (side(sideLowAtRight ? box.right : box.left, sideLowAtLow ? box.low : box.high) > sideGap) return true;
  if (side(sideLowAtRight ? box.left : box.right, sideLowAtLow ? box.high : box.low) < -sideGap) return true;
  const long double alongGap = (2 * scene.tolerance + rounding) * cut.length;
  if (along(alongLowAtLeft ? box.left : box.right, alongLowAtLow ? box.low : box.high) > cut.length * cut.length + alongGap) return true;
  return along(alongLowAtLeft ? box.right : box.left, alongLowAtLow ? box.high : box.low) < -alongGap;
}

// A piece with its box and the box's largest coordinate, carried from cut to cut.
struct Part {
  Ring ring;
  Box box;
  long double magnitude;
};

Part PartOf(Ring ring) {
  const Box box = BoxOf(ring);
  return {std::move(ring), box, box.Magnitude()};
}

// Of a point: how far it lies to the left of the cut's line.
long double SideOf(const CutLine& cut, Point p) { return Cross(cut.ab, Minus(p, cut.a)) / cut.length; }

// Where a side puts a point: 1 left of the line beyond the tolerance, -1 right of it, 0 on it.
signed char PlaceOf(long double side, const Scene& scene) {
  return side > scene.tolerance ? 1 : side < -scene.tolerance ? -1 : 0;
}

// PlaceOf(SideOf(cut, p)), the division asked only where the cross product's size comes
// near the tolerance times the length: beyond cut.surelyOff the exact quotient exceeds the
// tolerance by far more than rounding, below cut.surelyOn it falls as far short of it, and
// division rounds monotonically, so the rounded quotient lies on the same side.
signed char PlaceAgainst(const CutLine& cut, Point p, const Scene& scene) {
  const long double cross = Cross(cut.ab, Minus(p, cut.a));
  if (std::fabs(cross) > cut.surelyOff) return cross > 0 ? 1 : -1;
  if (std::fabs(cross) < cut.surelyOn) return 0;
  return PlaceOf(cross / cut.length, scene);
}

// The edge from one vertex of a ring of n to the other, if they are neighbours.
std::size_t EdgeBetween(std::size_t i, std::size_t j, std::size_t n) {
  if (j == i + 1 || (i == n - 1 && j == 0)) return i;
  if (i == j + 1 || (j == n - 1 && i == 0)) return j;
  return kNoEdge;
}

// What a split works in, kept from split to split: a split is done with it once it splits
// its ring further, so the parts' own splits use it too.
struct SplitSpace {
  std::vector<signed char> places;  // the ring's, for the first split of a piece by a cut
  Ring withCrossings;
  std::vector<signed char> withPlaces;
  std::vector<BoundaryPoint> onCut;
};

// Splits `ring` (its box `box`, each vertex's PlaceAgainst in `places`) by the parts of the cut that
// run through its inside; false when the cut ends strictly inside it. The parts it is split
// into take their vertices' places along: a side is computed again only where an edge
// crosses the line, and gives the same value.
bool SplitRing(Ring ring, const std::vector<signed char>& places, const Box& box, const CutLine& cut, const Scene& scene,
               SplitSpace& space, std::vector<Part>& out, int depth) {
  const Point a = cut.a, b = cut.b, ab = cut.ab;
  const long double length = cut.length;
  const auto along = [&](Point p) { return Dot(Minus(p, a), ab) / (length * length); };
  const long double slack = scene.tolerance / length;

  // The ring with the crossings inserted, made only once there is one: the same as the ring
  // until then, and most rings a cut reaches are only kept whole.
  Ring& withCrossings = space.withCrossings;
  std::vector<signed char>& withPlaces = space.withPlaces;
  Box withBox = box;
  std::size_t inserted = 0;
  std::vector<BoundaryPoint>& onCut = space.onCut;
  onCut.clear();
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t next = i + 1 == n ? 0 : i + 1;
    if (places[i] == 0) {
      const long double t = along(ring[i]);
      if (t >= -slack && t <= 1 + slack) onCut.push_back({i + inserted, t});
    }
    if (inserted > 0) withCrossings.push_back(ring[i]), withPlaces.push_back(places[i]);
    if (places[i] * places[next] < 0) {
      const Point p = ring[i], q = ring[next];
      const long double sp = SideOf(cut, p), sq = SideOf(cut, q);
      const long double f = sp / (sp - sq);
      const Point x{p.x + (q.x - p.x) * f, p.y + (q.y - p.y) * f};
      const long double t = along(x);
      if (t >= -slack && t <= 1 + slack) {
        if (inserted == 0) {
          withCrossings.assign(ring.begin(), ring.begin() + static_cast<long>(i) + 1);
          withPlaces.assign(places.begin(), places.begin() + static_cast<long>(i) + 1);
        }
        ++inserted;
        onCut.push_back({i + inserted, t});
        withCrossings.push_back(x);
        withPlaces.push_back(PlaceAgainst(cut, x, scene));
        withBox.left = std::min(withBox.left, x.x), withBox.right = std::max(withBox.right, x.x);
        withBox.low = std::min(withBox.low, x.y), withBox.high = std::max(withBox.high, x.y);
      }
    }
  }
  const Ring& walked = inserted > 0 ? withCrossings : ring;
  const std::vector<signed char>& walkedPlaces = inserted > 0 ? withPlaces : places;
  const Box& walkedBox = inserted > 0 ? withBox : box;
  std::sort(onCut.begin(), onCut.end(), [](const BoundaryPoint& l, const BoundaryPoint& r) { return l.t < r.t; });

  const auto at = [&](long double t) { return Point{a.x + ab.x * t, a.y + ab.y * t}; };
  // A cut end short of the boundary, with the inside on its way to the boundary: dangling.
  const auto dangles = [&](Point end) { return FartherThan(end, ring, box, scene.endTolerance); };
  if (onCut.empty()) {
    // Both ends are short of it, and the way of each to it is the cut's middle.
    if (slack < 1 && StrictlyInside(ring, box, at(0.5L), scene) && (dangles(a) || dangles(b))) return false;
  } else {
    const long double first = onCut.front().t, last = onCut.back().t;
    if (first > slack && StrictlyInside(ring, box, at(std::min(first, 1.0L) / 2), scene) && dangles(a)) return false;
    if (last < 1 - slack && StrictlyInside(ring, box, at((std::max(last, 0.0L) + 1) / 2), scene) && dangles(b)) return false;
  }

  for (std::size_t k = 0; k + 1 < onCut.size(); ++k) {
    const BoundaryPoint u = onCut[k], v = onCut[k + 1];
    if (v.t - u.t <= slack) continue;
    // Two points on the cut joined by an edge: the cut's part between them likely runs along it.
    if (!StrictlyInside(walked, walkedBox, at((u.t + v.t) / 2), scene, EdgeBetween(u.index, v.index, walked.size()))) continue;
    if (depth > 200) return false;
    const auto from = static_cast<long>(std::min(u.index, v.index)), to = static_cast<long>(std::max(u.index, v.index));
    Ring one(walked.begin() + from, walked.begin() + to + 1);
    const std::vector<signed char> onePlaces(walkedPlaces.begin() + from, walkedPlaces.begin() + to + 1);
    const auto otherSize = static_cast<std::size_t>(static_cast<long>(walked.size()) - to + from + 1);
    Ring other;
    other.reserve(otherSize);
    other.insert(other.end(), walked.begin() + to, walked.end());
    other.insert(other.end(), walked.begin(), walked.begin() + from + 1);
    std::vector<signed char> otherPlaces;
    otherPlaces.reserve(otherSize);
    otherPlaces.insert(otherPlaces.end(), walkedPlaces.begin() + to, walkedPlaces.end());
    otherPlaces.insert(otherPlaces.end(), walkedPlaces.begin(), walkedPlaces.begin() + from + 1);
    const Box oneBox = BoxOf(one), otherBox = BoxOf(other);
    return SplitRing(std::move(one), onePlaces, oneBox, cut, scene, space, out, depth + 1) &&
           SplitRing(std::move(other), otherPlaces, otherBox, cut, scene, space, out, depth + 1);
  }
  out.push_back({std::move(ring), box, box.Magnitude()});
  return true;
}

// The label search works in double, on points relative to the piece's box: it places text
// on a screen, and its cost is most of a drawing's.
struct Flat {
  double x, y;
};

// An edge of the piece with the differences the search asks of it, each computed once.
struct FlatEdge {
  Flat u, v;
  double dx, dy;  // v - u
  double length;  // dx * dx + dy * dy
};

// Squared distance from p to the edge.
double SegmentDistance2(Flat p, const FlatEdge& edge) {
  const double apx = p.x - edge.u.x, apy = p.y - edge.u.y;
  const double t = edge.length > 0 ? std::clamp((apx * edge.dx + apy * edge.dy) / edge.length, 0.0, 1.0) : 0.0;
  const double dx = apx - edge.dx * t, dy = apy - edge.dy * t;
  return dx * dx + dy * dy;
}

// The piece to search: its edges, and the one asked first for a point's distance.
struct FlatRing {
  std::vector<FlatEdge> edges;
  std::size_t nearestEdge = 0;  // the last point's nearest, likely the next one's
};

// Where the horizontal line at height y crosses the ring's edges, as the even-odd test
// computes it; a point of that line is inside where an odd number of them lie to its right.
// The grid's points share their heights, so each height's crossings are computed once.
void CrossingsAt(const FlatRing& ring, double y, std::vector<double>& crossings) {
  crossings.clear();
  for (const FlatEdge& e : ring.edges)
    if ((e.u.y > y) != (e.v.y > y)) crossings.push_back(e.u.x + (y - e.u.y) * e.dx / e.dy);
}

// The same for the vertical line at x: the heights where it crosses the edges.
void CrossingsAcross(const FlatRing& ring, double x, std::vector<double>& crossings) {
  crossings.clear();
  for (const FlatEdge& e : ring.edges)
    if ((e.u.x > x) != (e.v.x > x)) crossings.push_back(e.u.y + (x - e.u.x) * e.dy / e.dx);
}

// A bound on what InsideDistance2 finds for a point of a row or a column of the grid, from
// where that line crosses the boundary (`crossings`, and `along`, the point's coordinate
// along the line): such a crossing lies on its edge but for rounding, so the point is no
// farther from that edge than from it, and the nearest edge is no farther still. The slack
// covers the rounding of the crossing and of the squared distance to the edge: a few units
// of 2^-53 on coordinates below 2, where it is a thousand times more.
double Reach2(const std::vector<double>& crossings, double along) {
  constexpr double kSlack = 1e-12;
  double nearest = INFINITY;
  for (const double at : crossings) nearest = std::min(nearest, std::fabs(along - at));
  const double reach = nearest + kSlack;
  return reach * reach;
}

// The squared distance from a point at one of those heights to the boundary where inside,
// -1 elsewhere. Only a value above `beat` is asked for: the distance is not computed further
// once an edge comes as near as that.
double InsideDistance2(FlatRing& ring, const std::vector<double>& crossings, Flat p, double beat) {
  bool inside = false;
  for (const double x : crossings)
    if (p.x < x) inside = !inside;
  if (!inside) return -1;
  double nearest = INFINITY;
  const std::size_t count = ring.edges.size();
  for (std::size_t k = 0, at = ring.nearestEdge; k < count; ++k, at = at + 1 == count ? 0 : at + 1) {
    const double distance = SegmentDistance2(p, ring.edges[at]);
    if (distance < nearest) nearest = distance, ring.nearestEdge = at;
    if (nearest <= beat) break;
  }
  return nearest;
}

constexpr int kSteps = 6;

// The search's arrays, kept from piece to piece: allocating them anew for each was a good
// part of its cost.
struct SearchSpace {
  std::vector<Flat> points;
  FlatRing flat;
  std::vector<double> rows[kSteps + 1];     // the crossings at each height of a round's grid
  std::vector<double> columns[kSteps + 1];  // and at each of its x
};

// The label's place: an inside point as far from the piece's boundary as a search finds,
// so that the label sits inside a piece of any shape (a U's centroid lies outside it). A
// grid over the piece's box, then finer grids around the best point so far. A point wins
// only by a distance above the best so far, so one whose Reach2 is no more is not measured:
// the same point wins, and the distance InsideDistance2 returns for a point it measures
// does not hang on which edge it tries first.
Point LabelPoint(const Ring& ring, const Box& box, SearchSpace& space) {
  const long double left = box.left, right = box.right, low = box.low, high = box.high;
  const long double scale = std::max(right - left, high - low);
  if (!(scale > 0) || !std::isfinite(scale)) return ring[0];
  std::vector<Flat>& points = space.points;
  points.clear();
  for (const Point& p : ring) points.push_back({static_cast<double>((p.x - left) / scale), static_cast<double>((p.y - low) / scale)});
  FlatRing& flat = space.flat;
  flat.edges.clear();
  flat.nearestEdge = 0;
  for (std::size_t k = 0; k < points.size(); ++k) {
    const Flat u = points[k], v = points[(k + 1) % points.size()];
    const double dx = v.x - u.x, dy = v.y - u.y;
    flat.edges.push_back({u, v, dx, dy, dx * dx + dy * dy});
  }
  double stepX = static_cast<double>((right - left) / scale) / kSteps, stepY = static_cast<double>((high - low) / scale) / kSteps;
  Flat best{stepX * kSteps / 2, stepY * kSteps / 2};
  std::vector<double>* rows = space.rows;
  std::vector<double>* columns = space.columns;
  CrossingsAt(flat, best.y, rows[0]);
  double bestDistance = InsideDistance2(flat, rows[0], best, -INFINITY);
  Flat centre = best;
  // The bound from the lines across the piece's narrower side, where the boundary is nearer.
  // A row's crossings are made when a point of it is measured.
  const bool wide = stepX > stepY;
  for (int round = 0; round < 3; ++round) {
    const double shift = round == 0 ? 0.5 : 0;
    double xs[kSteps + 1], ys[kSteps + 1];
    bool rowMade[kSteps + 1];
    for (int k = 0; k <= kSteps; ++k) {
      xs[k] = centre.x + stepX * (k - kSteps / 2 + shift), ys[k] = centre.y + stepY * (k - kSteps / 2 + shift);
      rowMade[k] = !wide;
      if (wide)
        CrossingsAcross(flat, xs[k], columns[k]);
      else
        CrossingsAt(flat, ys[k], rows[k]);
    }
    for (int i = 0; i <= kSteps; ++i) {
      for (int j = 0; j <= kSteps; ++j) {
        const Flat p{xs[i], ys[j]};
        if ((wide ? Reach2(columns[i], p.y) : Reach2(rows[j], p.x)) <= bestDistance) continue;
        if (!rowMade[j]) CrossingsAt(flat, ys[j], rows[j]), rowMade[j] = true;
        const double distance = InsideDistance2(flat, rows[j], p, bestDistance);
        if (distance > bestDistance) bestDistance = distance, best = p;
      }
    }
    centre = best;
    stepX /= kSteps / 2, stepY /= kSteps / 2;
  }
  if (bestDistance < 0) return ring[0];
  return {left + static_cast<long double>(best.x) * scale, low + static_cast<long double>(best.y) * scale};
}

// The largest distance between two vertices, the same as the largest of every pair's hypot:
// hypot only for the pairs whose squared distance comes near the largest one (the squares
// stay finite below kCoordinateLimit, and rounding moves them by far less than the margin,
// where they are not so small that their precision is gone). The walk keeps the pairs that
// came near the largest so far: the margin grows with the largest, so every pair near the
// last one was near it when it was met. Should too many come near, all are walked again.
long double Span(const std::vector<Point>& polygon) {
  const auto squared = [](Point u) { return u.x * u.x + u.y * u.y; };
  const auto nearTo = [](long double largest) { return largest > 1e-4800L ? largest * (1 - 1e-9L) : 0; };
  constexpr std::size_t kKept = 64;
  std::pair<std::size_t, std::size_t> kept[kKept];
  std::size_t keptCount = 0;
  long double largest = 0, near = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    for (std::size_t j = i + 1; j < polygon.size(); ++j) {
      const long double s = squared(Minus(polygon[i], polygon[j]));
      if (s < near) continue;
      if (s > largest) largest = s, near = nearTo(largest);
      if (keptCount < kKept) kept[keptCount] = {i, j};
      ++keptCount;
    }
  }
  long double span = 0;
  const auto measure = [&](std::size_t i, std::size_t j) {
    if (squared(Minus(polygon[i], polygon[j])) >= near) span = std::max(span, Length(Minus(polygon[i], polygon[j])));
  };
  if (keptCount <= kKept) {
    for (std::size_t k = 0; k < keptCount; ++k) measure(kept[k].first, kept[k].second);
  } else {
    for (std::size_t i = 0; i < polygon.size(); ++i)
      for (std::size_t j = i + 1; j < polygon.size(); ++j) measure(i, j);
  }
  return span;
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
  const long double size = std::max(Span(polygon), extent * 1e-9L);
  // The checker lets an end lie 1e-6 of doubled area off an edge's line.
  const Scene scene{size * kRelativeTolerance, std::max(size * 1e-7L, 1e-6L)};

  Ring ring;
  if (!MakeSimpleRing(polygon, scene, ring, outcome.note)) return outcome;
  outcome.polygonArea = SignedArea(ring);

  // The pieces, and their order as places in that store: a split piece's first part takes
  // its place, the others go to the end of the store, and no piece moves.
  std::vector<Part> parts{PartOf(ring)};
  std::vector<std::size_t> order{0};
  long double magnitude = parts[0].magnitude;  // the largest coordinate of any piece so far
  std::vector<Part> split;
  SplitSpace splitSpace;
  for (std::size_t c = 0; c < cuts.size(); ++c) {
    const CutLine cut = LineOf(cuts[c].first, cuts[c].second, magnitude, scene);
    if (cut.length <= scene.tolerance) continue;
    for (std::size_t k = 0; k < order.size(); ++k) {
      Part& part = parts[order[k]];
      if (ClearOfCut(part.box, part.magnitude, cut, scene)) continue;
      std::vector<signed char>& places = splitSpace.places;
      places.clear();
      for (const Point& p : part.ring) places.push_back(PlaceAgainst(cut, p, scene));
      split.clear();
      if (!SplitRing(std::move(part.ring), places, part.box, cut, scene, splitSpace, split, 0)) {
        outcome.note = notes::kEndsInside;
        outcome.noteCut = std::to_string(c + 1);
        return outcome;
      }
      for (const Part& piece : split) magnitude = std::max(magnitude, piece.magnitude);
      part = std::move(split[0]);
      // This cut is done with the pieces it made.
      for (std::size_t i = 1; i < split.size(); ++i, ++k) {
        order.insert(order.begin() + static_cast<long>(k) + 1, parts.size());
        parts.push_back(std::move(split[i]));
      }
    }
  }
  outcome.pieces.reserve(order.size());
  SearchSpace space;
  for (const std::size_t k : order) {
    Part& part = parts[k];
    const long double area = SignedArea(part.ring);
    const Point label = LabelPoint(part.ring, part.box, space);
    outcome.pieces.push_back({std::move(part.ring), area, label});
  }
  outcome.defined = true;
  return outcome;
}

}  // namespace picture
