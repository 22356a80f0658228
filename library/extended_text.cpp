#include "checklib/extended_text.h"

#include "library/internal/number_syntax.h"

namespace checklib {

bool ExtendedFromToken(std::string_view token, Extended& value) { return ParseExtended(token, value); }

}  // namespace checklib

#if !CHECKLIB_X87_LONG_DOUBLE && LDBL_MANT_DIG == 113
#include <bit>
#include <cfenv>

namespace checklib {

// strtold rounds to the wider long double, and rounding that again to 80 bits could land
// on the wrong side of a halfway point between two 80-bit values. Rounded to odd first, the
// second rounding is correct (the wider format has more than 64 + 2 bits): an inexact text
// lies strictly between its value rounded down and rounded up, and of those two neighbours
// the one with the odd last bit stands for "somewhere in between".
Extended ExtendedFromDecimal(const char* text) {
  const int mode = std::fegetround();
  std::fesetround(FE_DOWNWARD);
  const long double below = std::strtold(text, nullptr);
  std::fesetround(FE_UPWARD);
  const long double above = std::strtold(text, nullptr);
  std::fesetround(mode);
  const bool belowIsOdd = (std::bit_cast<detail::Quad>(below) & 1) != 0;
  return ExtendedNearest(below == above || belowIsOdd ? below : above);
}

}  // namespace checklib
#endif
