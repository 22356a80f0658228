// The input validator of the cut problem: standard input is one test, exit 42 when it is
// exactly what the statement promises, 43 with one line naming the line of the fault when
// it is not (the Kattis format's exits, protocols::KattisInputValidator). The statement's promises, in the order they are checked:
//   "K N" on line 1, 1 <= K <= 51, 3 <= N <= 50; then N lines "x y", integers with
//   |x|, |y| <= 10000; single spaces, line feeds, nothing after the last line feed;
//   no three consecutive vertices (cyclically) on one line; no two edges meeting except
//   neighbours at their common vertex (so the polygon is simple and its vertices distinct).
// The shape's promises are judges/kattis/shared/polygon_shape.h's, which the generator keeps.
#include <cstdint>
#include <cstdio>

#include "../shared/polygon_shape.h"
#include "checklib/protocols.h"
#include "checklib/strict_reader.h"

namespace {

constexpr std::int64_t kMaxCoordinate = 10000;

using polygon_shape::Point;

Point vertices[50];
int count;

// Vertex i (from 0) stands on line i + 2 of the test; messages number vertices and edges
// from 1, edge k running from vertex k to the next.
[[noreturn]] void ShapeFault(int vertex, const char* format, int a, int b, int c) {
  char what[160];
  std::snprintf(what, sizeof what, format, a, b, c);
  checklib::StrictFault(vertex + 2, what);
}

}  // namespace

int main() {
  checklib::StrictOpenStandardInput(protocols::KattisInputValidator);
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

  const polygon_shape::Fault fault = polygon_shape::FirstFault(vertices, count);
  const int i = fault.first, j = fault.second;
  if (fault.kind == polygon_shape::Fault::kStraightTriple) {
    const int next = (i + 1) % count, after = (i + 2) % count;
    ShapeFault(next, "vertices %d, %d and %d lie on one straight line", i + 1, next + 1, after + 1);
  }
  if (fault.kind == polygon_shape::Fault::kEdgesMeet) {
    ShapeFault(j, "edges %d and %d meet, so the polygon is not simple (edge %d starts here)", i + 1, j + 1, j + 1);
  }
  checklib::StrictValid();
}
