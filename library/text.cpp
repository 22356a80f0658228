#include "checklib/text.h"

namespace checklib {

Text DecimalText(std::int32_t value) {
  // Digits of the magnitude in 64 bits, so the most negative value needs no special case.
  std::int64_t magnitude = value < 0 ? -static_cast<std::int64_t>(value) : value;
  char digits[11];
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  Text text;
  if (value < 0) text.Append('-');
  while (count > 0) text.Append(digits[--count]);
  return text;
}

}  // namespace checklib
