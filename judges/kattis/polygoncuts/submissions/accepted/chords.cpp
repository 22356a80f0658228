// Reference solution: K - 1 parallel chords inside one trapezoid of the polygon.
//
// Take a direction d = (p, q) of integers: the axes', or an edge's. Across d every vertex
// has the integer level w = p y - q x. Between two neighbouring levels w0 < w1 of the
// vertices (a slab) no vertex lies, the edges that cross the slab keep their order along d,
// and between the crossings 2m and 2m + 1 of a line of the slab lies the polygon's inside.
// So two such edges bound a trapezoid, and chords at the levels w0 + (w1 - w0) i / K,
// i = 1..K-1, lie inside it with their ends on its two edges, parallel, meeting no edge
// and no vertex.
//
// The judge measures "on a line" by cross values (twice a triangle's area, 1e-6), not by
// distances: a short chord holds in its band every point near its line, and a thin
// polygon has only short chords across it. So every trapezoid of every direction is a
// candidate, the ones whose chords are longest against their spacing first, and the first
// whose chords keep every vertex, every other chord and every edge out of each chord's band
// (with the tolerance taken four times over, so that no rounding of the judge's decides)
// is printed. Coordinates are printed with 21 significant digits of long double, so each
// end lies on its edge's line far within the tolerance.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

typedef long double Real;

struct Point {
  Real x, y;
};

struct Trapezoid {
  long long p, q;     // the chords' direction
  long long w0, w1;   // the slab's levels
  int left, right;    // the edges that bound it
  Real score;         // the shortest chord's length against the chords' spacing
};

const Real kEpsilon = 1e-6L;
int k, n;
std::vector<long long> xs, ys;

long long Level(long long p, long long q, int v) { return p * ys[v] - q * xs[v]; }

// Where edge e (from vertex e to e + 1) meets level h of direction (p, q).
Point OnEdge(long long p, long long q, int e, Real h) {
  const int f = (e + 1) % n;
  const long long a = Level(p, q, e), b = Level(p, q, f);
  const Real t = (h - a) / static_cast<Real>(b - a);
  return {xs[e] + t * (xs[f] - xs[e]), ys[e] + t * (ys[f] - ys[e])};
}

Real Cross(Point a, Point b, Point c) { return (c.x - a.x) * (b.y - a.y) - (b.x - a.x) * (c.y - a.y); }
Real Dot(Point a, Point b, Point c) { return (c.x - a.x) * (b.x - a.x) + (c.y - a.y) * (b.y - a.y); }
bool Near(Point a, Point b) { return std::fabs(a.x - b.x) < 4 * kEpsilon && std::fabs(a.y - b.y) < 4 * kEpsilon; }
Real Length(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// c may lie in the band of the segment a, b and project between its ends, by the judge's
// measure widened four times.
bool MayTouch(Point c, Point a, Point b) {
  if (Near(c, a) || Near(c, b) || std::fabs(Cross(a, b, c)) > 4 * kEpsilon) return false;
  const Real along = Dot(a, b, c);
  return along > -4 * kEpsilon && along < Dot(a, b, b) + 4 * kEpsilon;
}

std::vector<Point> Chords(const Trapezoid& t, std::vector<Point>& right) {
  std::vector<Point> left;
  right.clear();
  for (int i = 1; i < k; ++i) {
    const Real h = t.w0 + static_cast<Real>(t.w1 - t.w0) * i / k;
    left.push_back(OnEdge(t.p, t.q, t.left, h));
    right.push_back(OnEdge(t.p, t.q, t.right, h));
  }
  return left;
}

// Clear of everything the strict judge looks at, with room to spare.
bool Clear(const std::vector<Point>& a, const std::vector<Point>& b) {
  std::vector<Point> vertices;
  for (int v = 0; v < n; ++v) vertices.push_back({static_cast<Real>(xs[v]), static_cast<Real>(ys[v])});
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Near(a[i], b[i])) return false;
    const Point middle = {(a[i].x + b[i].x) / 2, (a[i].y + b[i].y) / 2};
    for (int v = 0; v < n; ++v) {
      if (MayTouch(vertices[v], a[i], b[i]) || MayTouch(middle, vertices[v], vertices[(v + 1) % n]) || Near(middle, vertices[v]))
        return false;
    }
    for (std::size_t j = 0; j < a.size(); ++j) {
      if (j == i) continue;
      if (MayTouch(a[j], a[i], b[i]) || MayTouch(b[j], a[i], b[i])) return false;
    }
  }
  return true;
}

void Candidates(long long p, long long q, std::vector<Trapezoid>& out) {
  std::vector<long long> levels;
  for (int v = 0; v < n; ++v) levels.push_back(Level(p, q, v));
  std::sort(levels.begin(), levels.end());
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  const Real norm = std::sqrt(static_cast<Real>(p * p + q * q));
  for (std::size_t s = 0; s + 1 < levels.size(); ++s) {
    const long long w0 = levels[s], w1 = levels[s + 1];
    const Real middle = (w0 + w1) / 2.0L;
    std::vector<std::pair<Real, int> > crossings;  // along d, the edge
    for (int e = 0; e < n; ++e) {
      const long long a = Level(p, q, e), b = Level(p, q, (e + 1) % n);
      if (std::min(a, b) > w0 || std::max(a, b) < w1) continue;
      const Point c = OnEdge(p, q, e, middle);
      crossings.push_back(std::make_pair(p * c.x + q * c.y, e));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t m = 0; m + 1 < crossings.size(); m += 2) {
      Trapezoid t = {p, q, w0, w1, crossings[m].second, crossings[m + 1].second, 0};
      const Real first = w0 + static_cast<Real>(w1 - w0) / k, last = w1 - static_cast<Real>(w1 - w0) / k;
      const Real shortest = std::min(Length(OnEdge(p, q, t.left, first), OnEdge(p, q, t.right, first)),
                                     Length(OnEdge(p, q, t.left, last), OnEdge(p, q, t.right, last)));
      t.score = shortest * (w1 - w0) / (k * norm);
      out.push_back(t);
    }
  }
}

bool Better(const Trapezoid& a, const Trapezoid& b) { return a.score > b.score; }

int main() {
  if (std::scanf("%d %d", &k, &n) != 2) return 1;
  xs.resize(n);
  ys.resize(n);
  for (int i = 0; i < n; ++i) {
    if (std::scanf("%lld %lld", &xs[i], &ys[i]) != 2) return 1;
  }
  if (k <= 1) return 0;
  std::vector<std::pair<long long, long long> > directions;
  directions.push_back(std::make_pair(1LL, 0LL));
  directions.push_back(std::make_pair(0LL, 1LL));
  for (int e = 0; e < n; ++e) {
    long long p = xs[(e + 1) % n] - xs[e], q = ys[(e + 1) % n] - ys[e];
    const long long g = std::gcd(std::llabs(p), std::llabs(q));
    p /= g;
    q /= g;
    if (p < 0 || (p == 0 && q < 0)) p = -p, q = -q;
    directions.push_back(std::make_pair(p, q));
  }
  std::sort(directions.begin(), directions.end());
  directions.erase(std::unique(directions.begin(), directions.end()), directions.end());
  std::vector<Trapezoid> candidates;
  for (std::size_t d = 0; d < directions.size(); ++d) Candidates(directions[d].first, directions[d].second, candidates);
  std::stable_sort(candidates.begin(), candidates.end(), Better);
  std::vector<Point> left, right;
  for (std::size_t c = 0; c < candidates.size(); ++c) {
    left = Chords(candidates[c], right);
    if (Clear(left, right)) break;
    if (c + 1 == candidates.size()) left = Chords(candidates[0], right);  // none is clear: the best
  }
  for (std::size_t i = 0; i < left.size(); ++i)
    std::printf("%.21Lg %.21Lg %.21Lg %.21Lg\n", left[i].x, left[i].y, right[i].x, right[i].y);
}
