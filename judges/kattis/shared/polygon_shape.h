#pragma once
// The statement's promises on the polygon's shape, for the input validator that enforces them
// and the generator that makes only tests keeping them: no three consecutive vertices
// (cyclically) on one line, and no two edges meeting but neighbours at their common vertex
// (so the polygon is simple and its vertices distinct). Coordinates are integers of at most
// 10^4 in magnitude, so every test is exact in 64-bit arithmetic. Header only and C++17: the
// package's scripts compile the generator alone, from its one source.
namespace polygon_shape {

struct Point {
  long long x, y;
};

// The sign of the turn a -> b -> c.
inline int Turn(const Point& a, const Point& b, const Point& c) {
  const long long cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  return (cross > 0) - (cross < 0);
}

inline bool Between(long long a, long long b, long long v) { return (a <= v && v <= b) || (b <= v && v <= a); }

// Whether c lies on the closed segment ab.
inline bool OnSegment(const Point& a, const Point& b, const Point& c) {
  return Turn(a, b, c) == 0 && Between(a.x, b.x, c.x) && Between(a.y, b.y, c.y);
}

// Whether segments pq and rs share at least one point.
inline bool Meet(const Point& p, const Point& q, const Point& r, const Point& s) {
  if (Turn(p, q, r) * Turn(p, q, s) < 0 && Turn(r, s, p) * Turn(r, s, q) < 0) return true;
  return OnSegment(p, q, r) || OnSegment(p, q, s) || OnSegment(r, s, p) || OnSegment(r, s, q);
}

// The first broken promise of the `count` vertices, numbered from 0, edge k running from
// vertex k to the next: every triple of consecutive vertices is looked at before any pair of
// edges.
struct Fault {
  enum Kind { kNone, kStraightTriple, kEdgesMeet } kind;
  int first;   // kStraightTriple: the triple's first vertex; kEdgesMeet: the earlier edge
  int second;  // kEdgesMeet: the later edge
};

inline Fault FirstFault(const Point* vertices, int count) {
  for (int i = 0; i < count; ++i) {
    if (Turn(vertices[i], vertices[(i + 1) % count], vertices[(i + 2) % count]) == 0) {
      return {Fault::kStraightTriple, i, 0};
    }
  }
  // Neighbouring edges share one vertex and, not being collinear, nothing else; every other
  // pair must not meet at all.
  for (int i = 0; i < count; ++i) {
    for (int j = i + 2; j < count; ++j) {
      if (i == 0 && j == count - 1) continue;
      if (Meet(vertices[i], vertices[i + 1], vertices[j], vertices[(j + 1) % count])) return {Fault::kEdgesMeet, i, j};
    }
  }
  return {Fault::kNone, 0, 0};
}

}  // namespace polygon_shape
