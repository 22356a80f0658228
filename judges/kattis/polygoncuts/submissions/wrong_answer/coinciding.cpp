// Wrong: from K = 3 on, the second cut is the first one, its ends given the other way round.
#include <algorithm>
#include <cstdio>
#include <vector>

struct Cut {
  long double x1, y1, x2, y2;
};

int k, n;
std::vector<long long> x, y;

// A horizontal chord at height level `cut` of K - 1, between the leftmost two crossings.
Cut Chord(int cut) {
  const long long low = *std::min_element(y.begin(), y.end());
  const long long range = *std::max_element(y.begin(), y.end()) - low;
  const long double height = low + static_cast<long double>(8 * range * cut + 1) / (8.0L * k);
  std::vector<long double> crossings;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    if ((y[i] < height) == (y[j] < height)) continue;
    crossings.push_back(x[i] + (height - y[i]) * (x[j] - x[i]) / (y[j] - y[i]));
  }
  std::sort(crossings.begin(), crossings.end());
  return {crossings[0], height, crossings[1], height};
}

void Print(const Cut& c) { std::printf("%.21Lg %.21Lg %.21Lg %.21Lg\n", c.x1, c.y1, c.x2, c.y2); }

int main() {
  if (std::scanf("%d %d", &k, &n) != 2) return 1;
  x.resize(n);
  y.resize(n);
  for (int i = 0; i < n; ++i) {
    if (std::scanf("%lld %lld", &x[i], &y[i]) != 2) return 1;
  }
  std::vector<Cut> cuts;
  for (int cut = 1; cut < k; ++cut) cuts.push_back(Chord(cut));
  if (cuts.size() >= 2) cuts[1] = {cuts[0].x2, cuts[0].y2, cuts[0].x1, cuts[0].y1};
  for (const Cut& c : cuts) Print(c);
}
