#pragma once
// The 80-bit extended real computed in software, for targets whose long double is not the
// x87 format. Same layout of values (sign, 15-bit biased exponent, 64-bit significand with
// an explicit integer bit) and the same results, bit for bit, as the x87 unit set to 64-bit
// precision, rounding to nearest even, all exceptions masked:
//
// - overflow gives an infinity; underflow gives the correctly rounded denormal or zero;
// - an invalid operation (inf - inf, 0 × inf, 0 / 0, inf / inf) gives the default NaN,
//   the negative quiet NaN with significand C000000000000000; x / 0 is a signed infinity;
// - a NaN operand is passed on quieted; of two NaNs the one with the larger significand
//   (so a quiet one before a signalling one), then the positive one, whatever the order;
// - encodings no operation produces behave as on the x87: a pseudo-denormal (exponent 0,
//   integer bit set) is the value it spells, and an unnormal, pseudo-infinity or pseudo-NaN
//   (integer bit clear with a non-zero exponent) is an invalid operand: arithmetic gives the
//   default NaN and every comparison is unordered;
// - comparisons are IEEE: unordered operands make all of < <= > >= == false and != true,
//   and +0 == -0; negation and Fabs only change the sign bit, as fchs and fabs do.
//
// Plain C++20 with no OS calls and no state; nothing allocates, throws or traps. Needs
// unsigned __int128 (gcc and clang on 64-bit targets).
#include <bit>
#include <cstdint>

namespace checklib {

class SoftExtended {
 public:
  constexpr SoftExtended() = default;  // +0

  // The value whose sign and biased exponent are signExponent (sign in bit 15) and whose
  // significand, integer bit included, is significand. Every bit pattern is allowed.
  static constexpr SoftExtended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
    SoftExtended value;
    value.signExponent_ = signExponent;
    value.significand_ = significand;
    return value;
  }
  constexpr std::uint16_t SignExponent() const { return signExponent_; }
  constexpr std::uint64_t Significand() const { return significand_; }

  constexpr SoftExtended operator-() const { return FromBits(signExponent_ ^ 0x8000u, significand_); }

  friend SoftExtended operator+(SoftExtended a, SoftExtended b);
  friend SoftExtended operator-(SoftExtended a, SoftExtended b);
  friend SoftExtended operator*(SoftExtended a, SoftExtended b);
  friend SoftExtended operator/(SoftExtended a, SoftExtended b);

  friend bool operator==(SoftExtended a, SoftExtended b);
  friend bool operator<(SoftExtended a, SoftExtended b);
  friend bool operator<=(SoftExtended a, SoftExtended b);
  friend bool operator!=(SoftExtended a, SoftExtended b) { return !(a == b); }
  friend bool operator>(SoftExtended a, SoftExtended b) { return b < a; }
  friend bool operator>=(SoftExtended a, SoftExtended b) { return b <= a; }

  SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
  SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
  SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
  SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

 private:
  std::uint64_t significand_ = 0;
  std::uint16_t signExponent_ = 0;
};

constexpr SoftExtended Fabs(SoftExtended x) { return SoftExtended::FromBits(x.SignExponent() & 0x7FFFu, x.Significand()); }

// Infinity of either sign; a pseudo-infinity is no infinity.
constexpr bool IsInf(SoftExtended x) {
  return (x.SignExponent() & 0x7FFFu) == 0x7FFFu && x.Significand() == 0x8000000000000000u;
}

// Unordered with itself: a NaN, or an encoding the x87 refuses as an operand.
constexpr bool IsNaN(SoftExtended x) {
  const unsigned exponent = x.SignExponent() & 0x7FFFu;
  const bool integerBit = (x.Significand() >> 63) != 0;
  if (exponent == 0x7FFFu) return !integerBit || (x.Significand() << 1) != 0;
  return exponent != 0 && !integerBit;
}

// Exact, as fild is: every 32-bit integer fits the significand, so this only normalises.
constexpr SoftExtended SoftExtendedFromInt32(std::int32_t i) {
  if (i == 0) return SoftExtended();
  const bool negative = i < 0;
  const std::uint64_t magnitude = negative ? 0u - static_cast<std::uint64_t>(static_cast<std::int64_t>(i))
                                           : static_cast<std::uint64_t>(i);
  const int shift = std::countl_zero(magnitude);
  const unsigned biasedExponent = 16383u + 63u - static_cast<unsigned>(shift);
  return SoftExtended::FromBits(static_cast<std::uint16_t>((negative ? 0x8000u : 0u) | biasedExponent),
                                magnitude << shift);
}

}  // namespace checklib
