#pragma once
// Extended: the project's 80-bit real. Where long double is the x87 extended format it is
// long double and the hardware computes; elsewhere it is SoftExtended, with the same bits
// for every result. Code written against this header and its free functions compiles
// unchanged with either: Fabs, IsInf, IsNaN, ExtendedFromInt32, ExtendedFromBits for
// constants written as exact bit patterns and SignExponentOf / SignificandOf for the raw
// bits (all three constexpr with both types). The x87 needs PrepareExtendedArithmetic at
// start-up; the software type needs nothing and keeps no state.
#include <cfloat>
#include <cstdint>
#include <limits>

#include "platform/soft_extended.h"

// x86 with the x87 format for long double (not MSVC's or -mlong-double-64's plain double).
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#define CHECKER_X87_EXTENDED 1
#include <bit>
#else
#define CHECKER_X87_EXTENDED 0
#endif

namespace platform {

#if CHECKER_X87_EXTENDED

static_assert(std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384,
              "on x86 long double must be the x87 80-bit extended format (64-bit mantissa)");

using Extended = long double;

namespace extended_detail {
// The x87 value in memory: significand, then sign and exponent, then padding to the size of
// long double (16 bytes on x86-64, 12 on 32-bit x86).
struct Layout {
  std::uint64_t significand;
  std::uint16_t signExponent;
  unsigned char padding[sizeof(long double) - 10];
};
static_assert(sizeof(Layout) == sizeof(long double));
}  // namespace extended_detail

constexpr Extended ExtendedFromBits(std::uint16_t signExponent, std::uint64_t significand) {
  return std::bit_cast<long double>(extended_detail::Layout{significand, signExponent, {}});
}
constexpr std::uint16_t SignExponentOf(Extended x) {
  return std::bit_cast<extended_detail::Layout>(x).signExponent;
}
constexpr std::uint64_t SignificandOf(Extended x) { return std::bit_cast<extended_detail::Layout>(x).significand; }

inline Extended Fabs(Extended x) { return __builtin_fabsl(x); }
inline bool IsInf(Extended x) { return __builtin_isinf(x); }
inline bool IsNaN(Extended x) { return __builtin_isnan(x); }
inline Extended ExtendedFromInt32(std::int32_t i) { return static_cast<long double>(i); }

#else

using Extended = SoftExtended;

constexpr Extended ExtendedFromBits(std::uint16_t signExponent, std::uint64_t significand) {
  return SoftExtended::FromBits(signExponent, significand);
}
constexpr std::uint16_t SignExponentOf(Extended x) { return x.SignExponent(); }
constexpr std::uint64_t SignificandOf(Extended x) { return x.Significand(); }
inline Extended ExtendedFromInt32(std::int32_t i) { return SoftExtendedFromInt32(i); }

#endif

}  // namespace platform
