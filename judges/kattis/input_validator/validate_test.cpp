// The input validator of the cut problem: standard input is one test, exit 42 when it is
// exactly what the statement promises, 43 with one line naming the line of the fault when
// it is not. The statement's promises, in the order they are checked:
//   "K N" on line 1, 1 <= K <= 51, 3 <= N <= 50; then N lines "x y", integers with
//   |x|, |y| <= 10000; single spaces, line feeds, nothing after the last line feed;
//   no three consecutive vertices (cyclically) on one line; no two edges meeting except
//   neighbours at their common vertex (so the polygon is simple and its vertices distinct).
// Coordinates are integers, so every geometric test is exact in 64-bit arithmetic.
#include <cstdint>
#include <cstdio>

#include "checklib/strict_reader.h"

namespace {

constexpr std::uint8_t kValid = 42;
constexpr std::uint8_t kInvalid = 43;
constexpr std::int64_t kMaxCoordinate = 10000;

struct Vertex {
  std::int64_t x, y;
};

Vertex vertices[50];
int count;

// The sign of the turn a -> b -> c.
int Turn(const Vertex& a, const Vertex& b, const Vertex& c) {
  const std::int64_t cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  return (cross > 0) - (cross < 0);
}

bool Between(std::int64_t a, std::int64_t b, std::int64_t v) { return (a <= v && v <= b) || (b <= v && v <= a); }

// Whether segments pq and rs share at least one point.
bool Meet(const Vertex& p, const Vertex& q, const Vertex& r, const Vertex& s) {
  const int d1 = Turn(p, q, r), d2 = Turn(p, q, s), d3 = Turn(r, s, p), d4 = Turn(r, s, q);
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  auto onSegment = [](const Vertex& a, const Vertex& b, const Vertex& c) {
    return Turn(a, b, c) == 0 && Between(a.x, b.x, c.x) && Between(a.y, b.y, c.y);
  };
  return onSegment(p, q, r) || onSegment(p, q, s) || onSegment(r, s, p) || onSegment(r, s, q);
}

// Vertex i (from 0) stands on line i + 2 of the test; messages number vertices and edges
// from 1, edge k running from vertex k to the next.
[[noreturn]] void ShapeFault(int vertex, const char* format, int a, int b, int c) {
  char what[160];
  std::snprintf(what, sizeof what, format, a, b, c);
  checklib::StrictFault(vertex + 2, what);
}

}  // namespace

int main() {
  checklib::StrictOpenStandardInput(kInvalid);
  checklib::StrictInteger(1, 51, "K");
  checklib::StrictSpace();
  count = static_cast<int>(checklib::StrictInteger(3, 50, "N"));
  checklib::StrictEndOfLine();
  for (int i = 0; i < count; ++i) {
    vertices[i].x = checklib::StrictInteger(-kMaxCoordinate, kMaxCoordinate, "x");
    checklib::StrictSpace();
    vertices[i].y = checklib::StrictInteger(-kMaxCoordinate, kMaxCoordinate, "y");
    checklib::StrictEndOfLine();
  }
  checklib::StrictEndOfFile();

  for (int i = 0; i < count; ++i) {
    const int next = (i + 1) % count, after = (i + 2) % count;
    if (Turn(vertices[i], vertices[next], vertices[after]) == 0) {
      ShapeFault(next, "vertices %d, %d and %d lie on one straight line", i + 1, next + 1, after + 1);
    }
  }
  // Neighbouring edges share one vertex and, not being collinear, nothing else; every other
  // pair must not meet at all.
  for (int i = 0; i < count; ++i) {
    for (int j = i + 2; j < count; ++j) {
      if (i == 0 && j == count - 1) continue;
      if (Meet(vertices[i], vertices[i + 1], vertices[j], vertices[(j + 1) % count])) {
        ShapeFault(j, "edges %d and %d meet, so the polygon is not simple (edge %d starts here)", i + 1, j + 1, j + 1);
      }
    }
  }
  return kValid;
}
