#pragma once
// The two arithmetics an 80-bit real is computed in, behind one set of names, so that code
// written once (the number reader) runs over either: the x87's long double where the target
// has it, and SoftExtended on every target. Extended (checklib/extended.h) is the one a build
// uses; the other is there so that the software type's tests run the library's own reader.
// Constants only convert exactly; nothing here rounds, allocates or keeps state.
#include <cstdint>

#include "checklib/extended.h"
#include "checklib/soft_extended.h"

namespace checklib {

template <typename Real>
struct RealArithmetic;

template <>
struct RealArithmetic<SoftExtended> {
  static constexpr SoftExtended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
    return SoftExtended::FromBits(signExponent, significand);
  }
  static constexpr SoftExtended FromInt32(std::int32_t i) { return SoftExtendedFromInt32(i); }
  static constexpr bool IsInf(SoftExtended x) { return checklib::IsInf(x); }
};

#if CHECKER_X87_LONG_DOUBLE

template <>
struct RealArithmetic<long double> {
  static constexpr long double FromBits(std::uint16_t signExponent, std::uint64_t significand) {
    return detail::LongDoubleFromBits(signExponent, significand);
  }
  static constexpr long double FromInt32(std::int32_t i) { return static_cast<long double>(i); }
  static constexpr bool IsInf(long double x) { return __builtin_isinf(x); }
};

#endif

}  // namespace checklib
