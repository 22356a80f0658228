#pragma once
// Decimal text to Extended the way the C library reads it, for constants in a checker's
// own code and for reading back a value it printed: correctly rounded to the 80-bit value
// nearest to the text (ties to even), with strtold's syntax (so inf, nan and hexadecimal
// too). The files a checker judges are read by ReadExtended (numbers.h) instead, with the
// library's own syntax and value. Allocates nothing; leaves the rounding mode as it was.
#include <cfloat>
#include <cstdlib>

#include "checklib/extended.h"

namespace checklib {

#if CHECKLIB_X87_LONG_DOUBLE
// strtold rounds to the 80-bit format itself.
inline Extended ExtendedFromDecimal(const char* text) { return ExtendedNearest(std::strtold(text, nullptr)); }
#else
Extended ExtendedFromDecimal(const char* text);
#endif

}  // namespace checklib
