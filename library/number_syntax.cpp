#include "library/number_syntax.h"

#include "checklib/text.h"
#include "library/decimal_powers.h"

namespace checklib {
namespace {

constexpr int kExponentLimit = 4998;
constexpr Extended kTen = ExtendedFromInt32(10);

int DigitValue(char c, int base) {
  int digit = -1;
  if (c >= '0' && c <= '9') digit = c - '0';
  else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
  else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
  return digit < base ? digit : -1;
}

// Takes one optional sign; true when it was a minus.
bool TakeSign(std::string_view& token) {
  if (token.empty() || (token.front() != '+' && token.front() != '-')) return false;
  const bool negative = token.front() == '-';
  token.remove_prefix(1);
  return negative;
}

// A non-empty run of digits in the base, whole, not above the limit.
bool ParseMagnitude(std::string_view digits, int base, std::uint64_t limit, std::uint64_t& magnitude) {
  if (digits.empty()) return false;
  magnitude = 0;
  for (const char c : digits) {
    const int digit = DigitValue(c, base);
    if (digit < 0) return false;
    magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    if (magnitude > limit) return false;
  }
  return true;
}

// value × 10^k as the reader defines it: at most one step by 10^4096, then one product or
// quotient by P = 10^(|k| mod 8) × the table powers for the bits of |k| div 8.
bool ScaleByPowerOfTen(Extended& value, int k) {
  if (k > kLargestTenPowerExponent) {
    value = value * kTenPowers[9];
    k -= kLargestTenPowerExponent;
  } else if (k < -kLargestTenPowerExponent) {
    value = value / kTenPowers[9];
    k += kLargestTenPowerExponent;
  }
  if (IsInf(value)) return false;
  if (k == 0) return true;
  const int m = k < 0 ? -k : k;
  Extended factor = kSmallTenPowers[m % 8];
  for (int bit = 0, rest = m / 8; rest != 0; ++bit, rest >>= 1)
    if (rest & 1) factor = factor * kTenPowers[bit];
  value = k > 0 ? value * factor : value / factor;
  return !IsInf(value);
}

}  // namespace

bool ParseInt32(std::string_view token, std::int32_t& value) {
  const bool negative = TakeSign(token);
  std::uint64_t magnitude;
  if (!token.empty() && token.front() == '$') {
    if (!ParseMagnitude(BytesFrom(token, 1), 16, 0xFFFFFFFFu, magnitude)) return false;
    const std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
    value = static_cast<std::int32_t>(negative ? 0u - bits : bits);
    return true;
  }
  if (!ParseMagnitude(token, 10, negative ? 2147483648u : 2147483647u, magnitude)) return false;
  value = static_cast<std::int32_t>(negative ? 0u - static_cast<std::uint32_t>(magnitude)
                                             : static_cast<std::uint32_t>(magnitude));
  return true;
}

bool ParseExtended(std::string_view token, Extended& value) {
  const bool negative = TakeSign(token);
  Extended digits = ExtendedFromInt32(0);
  int fractionDigits = 0;
  bool sawMantissa = false;
  bool sawPoint = false;
  std::size_t at = 0;
  for (; at < token.size(); ++at) {
    const char c = token[at];
    if (c >= '0' && c <= '9') {
      digits = digits * kTen + ExtendedFromInt32(c - '0');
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
  std::int32_t exponent = 0;
  if (at < token.size()) {
    if (token[at] != 'E' && token[at] != 'e') return false;
    if (!ParseInt32(BytesFrom(token, at + 1), exponent)) return false;
    if (exponent < -kExponentLimit || exponent > kExponentLimit) return false;
  }
  if (!ScaleByPowerOfTen(digits, exponent - fractionDigits)) return false;
  value = negative ? -digits : digits;
  return true;
}

}  // namespace checklib
