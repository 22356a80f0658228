// Wrong: the average rounded down to an integer.
#include <cstdio>

int main() {
  int n = 0;
  if (std::scanf("%d", &n) != 1 || n < 1) return 1;
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    double value = 0;
    if (std::scanf("%lf", &value) != 1) return 1;
    sum += value;
  }
  std::printf("%lld\n", static_cast<long long>(sum / n));
}
