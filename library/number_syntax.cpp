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

// A non-empty run of digits in the base, whole. A magnitude above the limit is out of range
// once every character is known to be a digit, so that a long number is told from a word.
IntegerParse ParseMagnitude(std::string_view digits, int base, std::uint64_t limit, std::uint64_t& magnitude) {
  if (digits.empty()) return IntegerParse::Malformed;
  magnitude = 0;
  bool above = false;
  for (const char c : digits) {
    const int digit = DigitValue(c, base);
    if (digit < 0) return IntegerParse::Malformed;
    // Checked before the step, so that no magnitude wraps in 64 bits.
    const std::uint64_t step = static_cast<std::uint64_t>(base);
    if (above || magnitude > (limit - static_cast<std::uint64_t>(digit)) / step) {
      above = true;
      continue;
    }
    magnitude = magnitude * step + static_cast<std::uint64_t>(digit);
  }
  return above ? IntegerParse::OutOfRange : IntegerParse::Ok;
}

// Either width's rule: decimal up to the largest value (one more with a minus), or $ and
// hexadecimal digits whose value fits the width's unsigned range, taken as two's complement.
IntegerParse ParseInteger(std::string_view token, std::uint64_t unsignedLimit, std::uint64_t& bits) {
  const bool negative = TakeSign(token);
  std::uint64_t magnitude;
  const std::uint64_t positiveLimit = unsignedLimit / 2;
  const bool hex = !token.empty() && token.front() == '$';
  const IntegerParse parsed = hex ? ParseMagnitude(BytesFrom(token, 1), 16, unsignedLimit, magnitude)
                                  : ParseMagnitude(token, 10, negative ? positiveLimit + 1 : positiveLimit, magnitude);
  if (parsed != IntegerParse::Ok) return parsed;
  bits = (negative ? 0u - magnitude : magnitude) & unsignedLimit;
  return IntegerParse::Ok;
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
  std::uint64_t bits;
  if (ParseInteger(token, 0xFFFFFFFFu, bits) != IntegerParse::Ok) return false;
  value = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
  return true;
}

IntegerParse ParseInt64(std::string_view token, std::int64_t& value) {
  std::uint64_t bits;
  const IntegerParse parsed = ParseInteger(token, UINT64_MAX, bits);
  if (parsed == IntegerParse::Ok) value = static_cast<std::int64_t>(bits);
  return parsed;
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
