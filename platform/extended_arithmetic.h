#pragma once
// Real arithmetic is the x87 80-bit extended format: long double with a 64-bit mantissa.
// Every verdict of the checker depends on it, so any other target stops the build.
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "long double must be the x87 80-bit extended format (64-bit mantissa); "
              "build for x86-64 Linux");

namespace platform {

// Sets the x87 unit to extended precision, rounding to nearest and all exceptions masked,
// so no floating-point operation can trap. Idempotent; called once at start-up.
void PrepareExtendedArithmetic();

}  // namespace platform
