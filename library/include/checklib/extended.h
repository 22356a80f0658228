#pragma once
// Extended: the checking library's 80-bit real, the type of every number it reads. Where
// long double is the x87 extended format it is long double and the hardware computes;
// elsewhere it is SoftExtended, with the same bits for every result, so a checker gives
// the same verdicts on every target. Code written against this header and its free
// functions compiles unchanged with either: Fabs, IsInf, IsNaN, ExtendedFromInt32,
// ExtendedFromBits for constants written as exact bit patterns, SignExponentOf and
// SignificandOf for the raw bits (all constexpr with both types).
//
// Where long double holds every 80-bit value (the x87 format, IEEE binary128),
// ToLongDouble converts exactly, for printf's %Lg and %Le, and ExtendedNearest rounds a
// long double to the nearest Extended, ties to even, as the x87 stores a wider result.
//
// Building with CHECKLIB_SOFT_EXTENDED defined chooses the software type on x87 targets too
// (the CMake option of the same name passes it to every consumer). The macros' former names,
// CHECKER_SOFT_EXTENDED and CHECKER_X87_*, still work for now. Nothing here allocates,
// throws or keeps state.
#include <bit>
#include <cfloat>
#include <cstdint>
#include <limits>

#include "checklib/soft_extended.h"

// long double is the x87 80-bit format: x86 (not MSVC's plain double, nor -mlong-double-64).
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#define CHECKLIB_X87_LONG_DOUBLE 1
#else
#define CHECKLIB_X87_LONG_DOUBLE 0
#endif

// The former name of the choice, still taken for now.
#if defined(CHECKER_SOFT_EXTENDED) && !defined(CHECKLIB_SOFT_EXTENDED)
#define CHECKLIB_SOFT_EXTENDED 1
#endif

#if CHECKLIB_X87_LONG_DOUBLE && !defined(CHECKLIB_SOFT_EXTENDED)
#define CHECKLIB_X87_EXTENDED 1
#else
#define CHECKLIB_X87_EXTENDED 0
#endif

// The former names of the two facts, kept for now for code that tests them.
#define CHECKER_X87_LONG_DOUBLE CHECKLIB_X87_LONG_DOUBLE
#define CHECKER_X87_EXTENDED CHECKLIB_X87_EXTENDED

namespace checklib {

#if CHECKLIB_X87_LONG_DOUBLE

namespace detail {
// The x87 value in memory: significand, then sign and exponent, then padding to the size of
// long double (16 bytes on x86-64, 12 on 32-bit x86).
struct Layout {
  std::uint64_t significand;
  std::uint16_t signExponent;
  unsigned char padding[sizeof(long double) - 10];
};
static_assert(sizeof(Layout) == sizeof(long double));

constexpr long double LongDoubleFromBits(std::uint16_t signExponent, std::uint64_t significand) {
  return std::bit_cast<long double>(Layout{significand, signExponent, {}});
}
constexpr Layout BitsOf(long double x) { return std::bit_cast<Layout>(x); }
}  // namespace detail

#endif

#if CHECKLIB_X87_EXTENDED

static_assert(std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384,
              "on x86 long double must be the x87 80-bit extended format (64-bit mantissa)");

using Extended = long double;

constexpr Extended ExtendedFromBits(std::uint16_t signExponent, std::uint64_t significand) {
  return detail::LongDoubleFromBits(signExponent, significand);
}
constexpr std::uint16_t SignExponentOf(Extended x) { return detail::BitsOf(x).signExponent; }
constexpr std::uint64_t SignificandOf(Extended x) { return detail::BitsOf(x).significand; }

constexpr Extended Fabs(Extended x) { return __builtin_fabsl(x); }
constexpr bool IsInf(Extended x) { return __builtin_isinf(x); }
constexpr bool IsNaN(Extended x) { return __builtin_isnan(x); }
constexpr Extended ExtendedFromInt32(std::int32_t i) { return static_cast<long double>(i); }

constexpr long double ToLongDouble(Extended x) { return x; }
constexpr Extended ExtendedNearest(long double x) { return x; }

#else

using Extended = SoftExtended;

constexpr Extended ExtendedFromBits(std::uint16_t signExponent, std::uint64_t significand) {
  return SoftExtended::FromBits(signExponent, significand);
}
constexpr std::uint16_t SignExponentOf(Extended x) { return x.SignExponent(); }
constexpr std::uint64_t SignificandOf(Extended x) { return x.Significand(); }
constexpr Extended ExtendedFromInt32(std::int32_t i) { return SoftExtendedFromInt32(i); }

#if CHECKLIB_X87_LONG_DOUBLE

// The software type on an x87 target: the same bits in both.
constexpr long double ToLongDouble(Extended x) {
  return detail::LongDoubleFromBits(x.SignExponent(), x.Significand());
}
constexpr Extended ExtendedNearest(long double x) {
  return SoftExtended::FromBits(detail::BitsOf(x).signExponent, detail::BitsOf(x).significand);
}

#elif LDBL_MANT_DIG == 113 && LDBL_MAX_EXP == 16384 && defined(__SIZEOF_INT128__)

// IEEE binary128: the same sign, the same 15-bit exponent with the same bias, and a 112-bit
// fraction whose integer bit is implicit. Every 80-bit value is one of its values: the
// 80-bit denormals are among its subnormals, 49 bits above their last.
namespace detail {
__extension__ typedef unsigned __int128 Quad;
constexpr int kFractionShift = 112 - 63;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
}  // namespace detail

constexpr long double ToLongDouble(Extended x) {
  using namespace detail;
  const Quad sign = Quad{x.SignExponent() & 0x8000u} << 112;
  const unsigned biased = x.SignExponent() & 0x7FFFu;
  const std::uint64_t significand = x.Significand();
  // An unnormal, pseudo-infinity or pseudo-NaN is no number on the x87: a quiet NaN here.
  if (biased != 0 && (significand & kIntegerBit) == 0) return std::bit_cast<long double>(sign | Quad{0x7FFF} << 112 | Quad{1} << 111);
  // A denormal's digits stand as written, at the unit of exponent 1; a pseudo-denormal's
  // integer bit carries into the exponent field and makes it the normal value it spells.
  if (biased == 0) return std::bit_cast<long double>(sign | Quad{significand} << kFractionShift);
  return std::bit_cast<long double>(sign | Quad{biased} << 112 | Quad{significand & ~kIntegerBit} << kFractionShift);
}

constexpr Extended ExtendedNearest(long double x) {
  using namespace detail;
  const Quad bits = std::bit_cast<Quad>(x);
  const unsigned sign = static_cast<unsigned>(bits >> 112) & 0x8000u;
  unsigned biased = static_cast<unsigned>(bits >> 112) & 0x7FFFu;
  const Quad fraction = bits & ((Quad{1} << 112) - 1);
  auto make = [sign](unsigned exponent, std::uint64_t significand) {
    return SoftExtended::FromBits(static_cast<std::uint16_t>(sign | exponent), significand);
  };
  if (biased == 0x7FFFu) {
    if (fraction == 0) return make(0x7FFFu, kIntegerBit);
    return make(0x7FFFu, kIntegerBit | (std::uint64_t{1} << 62) | static_cast<std::uint64_t>(fraction >> kFractionShift));
  }
  // Normal values get their integer bit; subnormals keep exponent field 0, and so do the
  // 80-bit denormals they round to.
  const Quad digits = biased != 0 ? fraction | Quad{1} << 112 : fraction;
  const Quad half = Quad{1} << (kFractionShift - 1);
  const Quad rest = digits & ((half << 1) - 1);
  Quad kept = digits >> kFractionShift;
  if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
  if (biased == 0) {
    // Rounding up to 2^63 reaches the smallest normal value, exponent field 1.
    return make((kept >> 63) != 0 ? 1u : 0u, static_cast<std::uint64_t>(kept));
  }
  if ((kept >> 64) != 0) {
    kept >>= 1;
    ++biased;
  }
  if (biased == 0x7FFFu) return make(0x7FFFu, kIntegerBit);
  return make(biased, static_cast<std::uint64_t>(kept));
}

#endif

#endif

}  // namespace checklib
