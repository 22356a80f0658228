#include "library/number_syntax.h"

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

}  // namespace

bool ParseInt32(std::string_view token, std::int32_t& value) {
  const bool negative = number_syntax_detail::TakeSign(token);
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

template bool ParseReal<Extended>(std::string_view token, Extended& value);

}  // namespace checklib
