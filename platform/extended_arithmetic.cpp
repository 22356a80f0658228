#include "platform/extended_arithmetic.h"

#include <cstdint>

namespace platform {

void PrepareExtendedArithmetic() {
#if defined(__x86_64__) || defined(__i386__)
  // Precision control 11 (64-bit mantissa), rounding control 00 (nearest), all six
  // exception masks set.
  const std::uint16_t controlWord = 0x037F;
  asm volatile("fldcw %0" : : "m"(controlWord));
#endif
}

}  // namespace platform
