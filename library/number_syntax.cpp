#include "library/internal/number_syntax.h"

#include "checklib/text.h"

namespace checklib {
namespace {

int DigitValue(char c, int base) {
  int digit = -1;
  if (c >= '0' && c <= '9') digit = c - '0';
  else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
  else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
  return digit < base ? digit : -1;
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
  const bool negative = detail::TakeSign(token);
  std::uint64_t magnitude;
  const std::uint64_t positiveLimit = unsignedLimit / 2;
  const bool hex = !token.empty() && token.front() == '$';
  const IntegerParse parsed = hex ? ParseMagnitude(BytesFrom(token, 1), 16, unsignedLimit, magnitude)
                                  : ParseMagnitude(token, 10, negative ? positiveLimit + 1 : positiveLimit, magnitude);
  if (parsed != IntegerParse::Ok) return parsed;
  bits = (negative ? 0u - magnitude : magnitude) & unsignedLimit;
  return IntegerParse::Ok;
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

template bool ParseReal<Extended>(std::string_view token, Extended& value);

}  // namespace checklib
