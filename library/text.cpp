#include "checklib/text.h"

namespace checklib {
namespace {

// The digits of a magnitude behind an optional sign; 20 digits hold every 64-bit value.
Text DigitsOf(std::uint64_t magnitude, bool negative) {
  char digits[20];
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  Text text;
  if (negative) text.Append('-');
  while (count > 0) text.Append(digits[--count]);
  return text;
}

}  // namespace

Text DecimalText(std::int32_t value) { return DecimalText(static_cast<std::int64_t>(value)); }

Text DecimalText(std::int64_t value) {
  // The magnitude in unsigned arithmetic, where negating the most negative value is defined.
  const std::uint64_t bits = static_cast<std::uint64_t>(value);
  return DigitsOf(value < 0 ? ~bits + 1 : bits, value < 0);
}

Text DecimalText(std::uint64_t value) { return DigitsOf(value, false); }

}  // namespace checklib
