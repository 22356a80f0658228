// Reference solution: K - 1 horizontal chords at distinct heights. A horizontal line that
// passes through no vertex crosses the boundary at an even number of points inside edges;
// between the leftmost two it runs inside the polygon. The chords are parallel, so no two
// meet, and each lies inside the polygon with its ends on two edges.
//
// The heights ymin + (8 * range * i + 1) / (8 * K), i = 1..K-1, are never integers (an odd
// numerator over an even denominator), so they miss every vertex; they are at least
// range / K >= 1/51 apart and below ymax. Coordinates are printed with 21 significant digits
// of long double, so each end lies on its edge's line far within the checker's tolerance.
#include <algorithm>
#include <cstdio>
#include <vector>

int main() {
  int k, n;
  if (std::scanf("%d %d", &k, &n) != 2) return 1;
  std::vector<long long> x(n), y(n);
  for (int i = 0; i < n; ++i) {
    if (std::scanf("%lld %lld", &x[i], &y[i]) != 2) return 1;
  }
  const long long low = *std::min_element(y.begin(), y.end());
  const long long range = *std::max_element(y.begin(), y.end()) - low;
  for (int cut = 1; cut < k; ++cut) {
    const long double height = low + static_cast<long double>(8 * range * cut + 1) / (8.0L * k);
    std::vector<long double> crossings;
    for (int i = 0; i < n; ++i) {
      const int j = (i + 1) % n;
      if ((y[i] < height) == (y[j] < height)) continue;
      crossings.push_back(x[i] + (height - y[i]) * (x[j] - x[i]) / (y[j] - y[i]));
    }
    std::sort(crossings.begin(), crossings.end());
    std::printf("%.21Lg %.21Lg %.21Lg %.21Lg\n", crossings[0], height, crossings[1], height);
  }
}
