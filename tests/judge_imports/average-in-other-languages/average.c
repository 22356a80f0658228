/*
 * Prints the mean of n reals; a missing number or n below 1 returns 1.
 */
#include <stdio.h>

int main(void) {
  int n = 0;
  double sum = 0, value = 0;
  if (scanf("%d", &n) != 1 || n < 1) return 1;
  for (int i = 0; i < n; ++i) {
    if (scanf("%lf", &value) != 1) return 1;
    sum += value;
  }
  printf("%.10f\n", sum / n);
  return 0;
}
