#pragma once
// Decimal text to Extended, two ways. ExtendedFromDecimal reads it the way the C library
// does, for constants in a checker's own code: correctly rounded to the 80-bit value nearest
// to the text (ties to even), with strtold's syntax (so inf, nan and hexadecimal too).
// ExtendedFromToken reads it as ReadExtended (numbers.h) reads a file's token, with the
// library's own syntax and value: what a checker shows a jury should read back through it.
// Allocates nothing; leaves the rounding mode as it was.
#include <cfloat>
#include <cstdlib>
#include <string_view>

#include "checklib/extended.h"

namespace checklib {

#if CHECKLIB_X87_LONG_DOUBLE
// strtold rounds to the 80-bit format itself.
inline Extended ExtendedFromDecimal(const char* text) { return ExtendedNearest(std::strtold(text, nullptr)); }
#else
Extended ExtendedFromDecimal(const char* text);
#endif

// The value ReadExtended gives for this token (digits accumulated in 80 bits, then scaled
// once by a power of ten, so not always the nearest value); false where it refuses the token.
bool ExtendedFromToken(std::string_view token, Extended& value);

}  // namespace checklib
