/* What one CPUID instruction costs on this machine: a virtual machine traps each one to its
 * hypervisor, so the figure there is microseconds where bare metal takes about a hundred
 * cycles. Prints the mean over 20000 of them (leaf 7, which the C library asks at start-up). */
#include <cpuid.h>
#include <stdio.h>
#include <time.h>

int main(void) {
  enum { kCount = 20000 };
  unsigned a, b, c, d;
  struct timespec start, end;
  clock_gettime(CLOCK_MONOTONIC, &start);
  for (int i = 0; i < kCount; ++i) __cpuid_count(7, 0, a, b, c, d);  // an asm volatile: never dropped
  clock_gettime(CLOCK_MONOTONIC, &end);
  const double nanoseconds = (double)(end.tv_sec - start.tv_sec) * 1e9 + (double)(end.tv_nsec - start.tv_nsec);
  printf("%.2f\n", nanoseconds / kCount / 1e3);
  return 0;
}
