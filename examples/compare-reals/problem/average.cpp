// The reference solution: the sum in long double, which holds 1000 numbers of up to 1e9 with
// digits to spare, divided once.
#include <cstdio>

int main() {
  int n = 0;
  if (std::scanf("%d", &n) != 1 || n < 1) return 1;
  long double sum = 0;
  for (int i = 0; i < n; ++i) {
    double value = 0;
    if (std::scanf("%lf", &value) != 1) return 1;
    sum += value;
  }
  std::printf("%.10Lf\n", sum / n);
}
