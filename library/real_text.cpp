#include "checklib/real_text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "checklib/extended_text.h"

namespace checklib {
namespace {

// 21 significant digits tell every two 80-bit values apart.
constexpr int kMaxDigits = 21;

// Sign, 21 digits, point and a five-digit exponent fit with room to spare.
using NumberBuffer = char[48];

Text Written(const NumberBuffer& buffer, int length) {
  const std::size_t written = length > 0 ? static_cast<std::size_t>(length) : 0;
  return Text(std::string_view(buffer, written < sizeof buffer ? written : sizeof buffer - 1));
}

bool ReaderReadsBack(const char* text, Extended value) {
  Extended read;
  return ExtendedFromToken(text, read) && read == value;
}

bool RoundingReadsBack(const char* text, Extended value) { return ExtendedFromDecimal(text) == value; }

// The value rounded to `digits` significant digits, as shown: "%g" writes them without an
// exponent from 1e-4 on and drops the zeros behind the point; an integer part longer than
// the digits is filled with zeros ("%g" would write the binary value's own digits there,
// 123456789012345678896 for 123456789012345678900). Returns the length.
int Format(long double shown, int digits, NumberBuffer& buffer) {
  NumberBuffer scientific;
  const int length = std::snprintf(scientific, sizeof scientific, "%.*Le", digits - 1, shown);
  const char* exponentMark = std::strchr(scientific, 'e');
  const long exponent = exponentMark != nullptr ? std::strtol(exponentMark + 1, nullptr, 10) : 0;
  if (exponentMark == nullptr || exponent < digits || exponent >= kMaxDigits)  // "inf" and "nan" too
    return exponentMark == nullptr ? std::snprintf(buffer, sizeof buffer, "%s", scientific)
                                   : std::snprintf(buffer, sizeof buffer, "%.*Lg", digits, shown);
  int at = 0;
  for (const char* c = scientific; c != exponentMark; ++c)
    if (*c != '.') buffer[at++] = *c;
  for (long zero = digits; zero <= exponent; ++zero) buffer[at++] = '0';
  buffer[at] = '\0';
  return length > 0 ? at : length;
}

// The fewest significant digits whose text reads back as the value; the text is left in
// the buffer. 0 when no count up to 21 does.
int ShortestDigits(long double shown, Extended value, bool (*readsBack)(const char*, Extended),
                   NumberBuffer& buffer, int& length) {
  for (int digits = 1; digits <= kMaxDigits; ++digits) {
    length = Format(shown, digits, buffer);
    if (readsBack(buffer, value)) return digits;
  }
  return 0;
}

}  // namespace

Text RealText(Extended value) {
  // Exact where long double is the x87 format or wider; printf then rounds the one value.
  const long double shown = ToLongDouble(value);
  NumberBuffer buffer;
  int length = 0;
  if (ShortestDigits(shown, value, ReaderReadsBack, buffer, length) == 0 &&
      ShortestDigits(shown, value, RoundingReadsBack, buffer, length) == 0)
    length = Format(shown, kMaxDigits, buffer);
  return Written(buffer, length);
}

}  // namespace checklib
