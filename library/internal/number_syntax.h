#pragma once
// The number syntax of all three files, as pure conversions of one token.
//
// Integers: an optional + or -, then decimal digits (up to 2147483647, or 2147483648 with
// a minus), or $ and hexadecimal digits below 2^32, taken as a two's-complement value and
// negated in 32 bits after a minus. The 64-bit integers follow the same rules in 64 bits
// (up to 9223372036854775807, one more with a minus; $ and digits below 2^64), and tell a
// token of digits that is too large from one that is no integer at all.
// Reals: an optional sign, a mantissa of digits with an optional point (at least one digit
// or the point), an optional E or e with an integer exponent in -4998..4998. The value is
// the digits accumulated in 80-bit arithmetic and scaled by one product or quotient of
// powers of ten; a result that overflows is refused, one that underflows is kept.
// Neither conversion traps, allocates or reads past the token.
//
// ParseExtended reads in the build's Extended. ParseReal is the same reader over either
// arithmetic of real_arithmetic.h (the x87's long double, SoftExtended), so that the
// software type is tested on the reader itself; ParseExtended is ParseReal<Extended>.
#include <cstdint>
#include <string_view>

#include "checklib/extended.h"
#include "checklib/text.h"
#include "library/internal/decimal_powers.h"
#include "library/internal/real_arithmetic.h"

namespace checklib {

enum class IntegerParse { Ok, Malformed, OutOfRange };

bool ParseInt32(std::string_view token, std::int32_t& value);
IntegerParse ParseInt64(std::string_view token, std::int64_t& value);

template <typename Real>
bool ParseReal(std::string_view token, Real& value);

// The build's own reader is compiled once, in number_syntax.cpp.
extern template bool ParseReal<Extended>(std::string_view token, Extended& value);
inline bool ParseExtended(std::string_view token, Extended& value) { return ParseReal(token, value); }

// ---- Implementation details follow. ----

namespace detail {

inline constexpr int kExponentLimit = 4998;

// Takes one optional sign; true when it was a minus.
inline bool TakeSign(std::string_view& token) {
  if (token.empty() || (token.front() != '+' && token.front() != '-')) return false;
  const bool negative = token.front() == '-';
  token.remove_prefix(1);
  return negative;
}

// value × 10^k as the reader defines it: at most one step by 10^4096, then one product or
// quotient by P = 10^(|k| mod 8) × the table powers for the bits of |k| div 8.
template <typename Real>
bool ScaleByPowerOfTen(Real& value, int k) {
  const Real(&tenPowers)[10] = kTenPowersIn<Real>;
  if (k > kLargestTenPowerExponent) {
    value = value * tenPowers[9];
    k -= kLargestTenPowerExponent;
  } else if (k < -kLargestTenPowerExponent) {
    value = value / tenPowers[9];
    k += kLargestTenPowerExponent;
  }
  if (RealArithmetic<Real>::IsInf(value)) return false;
  if (k == 0) return true;
  const int m = k < 0 ? -k : k;
  Real factor = kSmallTenPowersIn<Real>[m % 8];
  for (int bit = 0, rest = m / 8; rest != 0; ++bit, rest >>= 1)
    if (rest & 1) factor = factor * tenPowers[bit];
  value = k > 0 ? value * factor : value / factor;
  return !RealArithmetic<Real>::IsInf(value);
}

// The first digits of a mantissa, up to 19 of them, are gathered as an integer: below 2^64
// every step of digits × 10 + digit is exact in 80 bits too, so the integer, made a real
// exactly, is what those steps would give, bit for bit.
inline constexpr int kExactDigits = 19;

template <typename Real>
Real ExactReal(std::uint64_t integer) {
  if (integer == 0) return RealArithmetic<Real>::FromInt32(0);
  const int shift = __builtin_clzll(integer);
  return RealArithmetic<Real>::FromBits(static_cast<std::uint16_t>(16383 + 63 - shift), integer << shift);
}

}  // namespace detail

template <typename Real>
bool ParseReal(std::string_view token, Real& value) {
  using Arithmetic = RealArithmetic<Real>;
  constexpr Real ten = Arithmetic::FromInt32(10);
  const bool negative = detail::TakeSign(token);
  Real digits = Arithmetic::FromInt32(0);
  std::uint64_t leading = 0;  // the first kExactDigits digits
  int leadingCount = 0;
  int fractionDigits = 0;
  bool sawMantissa = false;
  bool sawPoint = false;
  std::size_t at = 0;
  for (; at < token.size(); ++at) {
    const char c = token[at];
    if (c >= '0' && c <= '9') {
      if (leadingCount < detail::kExactDigits) {
        leading = leading * 10 + static_cast<std::uint64_t>(c - '0');
        if (++leadingCount == detail::kExactDigits)
          digits = detail::ExactReal<Real>(leading);
      } else {
        digits = digits * ten + Arithmetic::FromInt32(c - '0');
      }
      if (sawPoint) ++fractionDigits;
      sawMantissa = true;
    } else if (c == '.' && !sawPoint) {
      sawPoint = true;
      sawMantissa = true;
    } else {
      break;
    }
  }
  if (!sawMantissa) return false;
  if (leadingCount < detail::kExactDigits) digits = detail::ExactReal<Real>(leading);
  std::int32_t exponent = 0;
  if (at < token.size()) {
    if (token[at] != 'E' && token[at] != 'e') return false;
    if (!ParseInt32(BytesFrom(token, at + 1), exponent)) return false;
    if (exponent < -detail::kExponentLimit || exponent > detail::kExponentLimit)
      return false;
  }
  if (!detail::ScaleByPowerOfTen(digits, exponent - fractionDigits)) return false;
  value = negative ? -digits : digits;
  return true;
}

}  // namespace checklib
