/*
 * Steps an extended value to its neighbour by integer arithmetic on its sign-exponent word and
 * significand, so nothing is rounded. NextUp moves a positive value away from zero and a negative
 * one toward it, and NextDown mirrors it by negation. SameBits and BitsText use the same two
 * words, which keeps +0 and -0 apart.
 */
#include "tests/support/extended_values.h"

#include <cinttypes>
#include <cstdio>

namespace testing_support {
namespace {

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

// The next larger magnitude, sign kept: a denormal's carry reaches exponent 1, a full
// significand's the next exponent.
Extended Larger(Extended x) {
  const std::uint16_t sign = checklib::SignExponentOf(x) & 0x8000u;
  unsigned exponent = checklib::SignExponentOf(x) & 0x7FFFu;
  std::uint64_t significand = checklib::SignificandOf(x) + 1;
  // The sum wraps to 0 only from all ones: 3fff:ffffffffffffffff becomes 4000:8000000000000000,
  // and the largest finite value becomes infinity.
  if (significand == 0) {
    significand = kIntegerBit;
    ++exponent;
  } else if (exponent == 0 && significand == kIntegerBit) {
    exponent = 1;
  }
  return checklib::ExtendedFromBits(static_cast<std::uint16_t>(sign | exponent), significand);
}

// The next smaller magnitude, for a magnitude above 0.
Extended Smaller(Extended x) {
  const std::uint16_t sign = checklib::SignExponentOf(x) & 0x8000u;
  unsigned exponent = checklib::SignExponentOf(x) & 0x7FFFu;
  std::uint64_t significand = checklib::SignificandOf(x);
  // Exponent 1 is left to the other branch: 0001:8000000000000000 steps to 0000:7fffffffffffffff,
  // as exponents 0 and 1 share one scale.
  if (significand == kIntegerBit && exponent > 1) {
    significand = ~std::uint64_t{0};
    --exponent;
  } else {
    --significand;
    if (exponent == 1 && significand < kIntegerBit) exponent = 0;
  }
  return checklib::ExtendedFromBits(static_cast<std::uint16_t>(sign | exponent), significand);
}

bool IsZero(Extended x) { return (checklib::SignExponentOf(x) & 0x7FFFu) == 0 && checklib::SignificandOf(x) == 0; }
bool IsNegative(Extended x) { return (checklib::SignExponentOf(x) & 0x8000u) != 0; }

}  // namespace

Extended NextUp(Extended x) {
  // Takes -0 as well, whose significand of 0 would wrap to all ones in Smaller.
  if (IsZero(x)) return kSmallestDenormal;
  return IsNegative(x) ? Smaller(x) : Larger(x);
}

Extended NextDown(Extended x) { return -NextUp(-x); }

bool SameBits(Extended a, Extended b) {
  return checklib::SignExponentOf(a) == checklib::SignExponentOf(b) && checklib::SignificandOf(a) == checklib::SignificandOf(b);
}

std::string BitsText(Extended x) {
  char text[32];
  std::snprintf(text, sizeof text, "%04x:%016" PRIx64, checklib::SignExponentOf(x), checklib::SignificandOf(x));
  return text;
}

}  // namespace testing_support
