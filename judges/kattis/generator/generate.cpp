// Test generator of the cut problem; seeded and reproducible (mt19937_64 is the same on
// every standard library, and nothing here uses the library's distributions).
//   generate FOLDER        writes the secret tests FOLDER/<name>.in
//   generate random SEED   writes one random valid test to standard output
// Every polygon is made, then kept only if it is what the statement promises (simple, no
// three consecutive vertices on one line, coordinates within 10^4: the input validator's
// shape checks, judges/kattis/shared/polygon_shape.h, and its bounds); otherwise it is made
// again from the next random numbers. Only integer arithmetic makes a vertex (the circle's
// points come from a fixed-point series, not the C library's cos and sin), so the same seed
// gives the same files on every build, compiler and machine.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "../shared/polygon_shape.h"

namespace {

using polygon_shape::Point;
using polygon_shape::Turn;
using Polygon = std::vector<Point>;

std::mt19937_64 rng;

long long Uniform(long long low, long long high) {
  return low + static_cast<long long>(rng() % static_cast<std::uint64_t>(high - low + 1));
}

bool Valid(const Polygon& polygon) {
  const int n = static_cast<int>(polygon.size());
  if (n < 3 || n > 50) return false;
  for (const Point& p : polygon)
    if (std::llabs(p.x) > 10000 || std::llabs(p.y) > 10000) return false;
  return polygon_shape::FirstFault(polygon.data(), n).kind == polygon_shape::Fault::kNone;
}

// Distinct angles in ascending order, in whole thousandths of a turn.
std::vector<long long> Angles(int n) {
  std::vector<long long> steps;
  while (static_cast<int>(steps.size()) < n) {
    const long long step = Uniform(0, 999);
    if (std::find(steps.begin(), steps.end(), step) == steps.end()) steps.push_back(step);
  }
  std::sort(steps.begin(), steps.end());
  return steps;
}

__extension__ typedef __int128 Wide;
constexpr int kFractionBits = 60;
constexpr Wide kOne = Wide{1} << kFractionBits;
constexpr Wide kTurn = 7244019458077122842;  // 2π in units of 2^-60, rounded

// cos and sin of `step` thousandths of a turn in units of 2^-60, by their Taylor series in
// fixed point: every operation is an integer one, exact or truncated the same way everywhere.
// The angle is taken within half a turn of 0, where no product of the series leaves 128 bits.
void CosSin(long long step, Wide& cosine, Wide& sine) {
  const Wide angle = kTurn * (step < 500 ? step : step - 1000) / 1000;
  Wide term = kOne;  // angle^k / k!, k = 0, 1, ...
  cosine = 0;
  sine = 0;
  for (int k = 0; term != 0; ++k) {
    const int sign = (k / 2) % 2 == 0 ? 1 : -1;
    (k % 2 == 0 ? cosine : sine) += sign * term;
    term = term * angle / kOne / (k + 1);
  }
}

// radius · value / 2^60 rounded half away from zero, as llround would.
long long Scaled(long long radius, Wide value) {
  const Wide product = value * radius;
  const Wide half = kOne / 2;
  return static_cast<long long>(product < 0 ? -((-product + half) >> kFractionBits) : (product + half) >> kFractionBits);
}

// Counter-clockwise: vertices on a circle (convex) or at random radii (star-shaped, concave).
Polygon Radial(int n, long long radius, bool convex) {
  for (;;) {
    Polygon polygon;
    for (long long step : Angles(n)) {
      const long long r = convex ? radius : Uniform(radius / 5 + 1, radius);
      Wide cosine, sine;
      CosSin(step, cosine, sine);
      polygon.push_back({Scaled(r, cosine), Scaled(r, sine)});
    }
    if (!Valid(polygon)) continue;
    bool isConvex = true;
    for (int i = 0; i < n; ++i) isConvex = isConvex && Turn(polygon[i], polygon[(i + 1) % n], polygon[(i + 2) % n]) > 0;
    if (isConvex == convex) return polygon;
  }
}

Polygon Reversed(Polygon polygon) {
  std::reverse(polygon.begin(), polygon.end());
  return polygon;
}

// A convex chain whose consecutive edges turn by the least a lattice allows, closed by a
// flat top: every triple of the chain is nearly on one line.
Polygon NearlyStraightChain() {
  Polygon polygon;
  for (long long i = 0; i < 48; ++i) polygon.push_back({-9400 + 400 * i, -10000 + i * (i - 1) / 2});
  polygon.push_back({9800, 10000});
  polygon.push_back({-9800, 10000});
  return polygon;
}

void Write(FILE* file, int k, const Polygon& polygon) {
  if (!Valid(polygon)) {
    std::fprintf(stderr, "generate: a test that breaks the statement's promises\n");
    std::exit(1);
  }
  std::fprintf(file, "%d %zu\n", k, polygon.size());
  for (const Point& p : polygon) std::fprintf(file, "%lld %lld\n", p.x, p.y);
}

struct Named {
  std::string name;
  int k;
  Polygon polygon;
};

std::vector<Named> SecretTests() {
  rng.seed(20261224);
  std::vector<Named> tests;
  tests.push_back({"square-one-piece", 1, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}});
  tests.push_back({"unit-triangle-two-pieces", 2, {{0, 0}, {1, 0}, {0, 1}}});
  tests.push_back({"unit-triangle-51-pieces", 51, {{0, 0}, {1, 0}, {0, 1}}});
  tests.push_back({"large-triangle-clockwise", 51, {{-10000, -10000}, {-10000, 10000}, {10000, 10000}}});
  tests.push_back({"small-hexagon-51-pieces", 51, {{0, 0}, {2, 0}, {3, 1}, {2, 2}, {0, 2}, {-1, 1}}});
  tests.push_back({"u-shape", 5, {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}});
  tests.push_back({"u-shape-clockwise", 51, Reversed({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}})});
  tests.push_back({"comb-upside-down", 51,
                   {{0, 0}, {1, 9}, {2, 0}, {3, 9}, {4, 0}, {5, 9}, {6, 0}, {6, 10}, {0, 10}}});
  tests.push_back({"thinnest-triangle", 51, {{-10000, -10000}, {10000, 9999}, {-9999, -9999}}});
  tests.push_back({"nearly-straight-chain", 51, NearlyStraightChain()});
  tests.push_back({"nearly-straight-chain-clockwise", 26, Reversed(NearlyStraightChain())});
  tests.push_back({"convex-50-ccw", 51, Radial(50, 10000, true)});
  tests.push_back({"convex-50-cw", 17, Reversed(Radial(50, 10000, true))});
  tests.push_back({"convex-12-small", 51, Radial(12, 60, true)});
  tests.push_back({"concave-50-ccw", 51, Radial(50, 10000, false)});
  tests.push_back({"concave-50-cw", 51, Reversed(Radial(50, 10000, false))});
  tests.push_back({"concave-20-ccw", 8, Radial(20, 300, false)});
  tests.push_back({"concave-7-cw-small", 3, Reversed(Radial(7, 20, false))});
  return tests;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "random") {
    rng.seed(std::strtoull(argv[2], nullptr, 10));
    const bool small = Uniform(0, 2) == 0;
    const int n = static_cast<int>(small ? Uniform(3, 8) : Uniform(3, 50));
    const long long radius = small ? Uniform(10, 40) : Uniform(2000, 10000);
    const bool convex = Uniform(0, 1) == 0 || n == 3;
    const Polygon polygon = Radial(n, radius, convex);
    // One piece (no cuts at all) in one test of eight; else 2 to 51 pieces.
    const int k = Uniform(0, 7) == 0 ? 1 : static_cast<int>(Uniform(2, 51));
    Write(stdout, k, Uniform(0, 1) == 0 ? polygon : Reversed(polygon));
    return 0;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER | %s random SEED\n", argv[0], argv[0]);
    return 2;
  }
  for (const Named& test : SecretTests()) {
    const std::string path = std::string(argv[1]) + "/" + test.name + ".in";
    FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) {
      std::perror(path.c_str());
      return 1;
    }
    Write(file, test.k, test.polygon);
    std::fclose(file);
  }
}
