#pragma once
// The number syntax of all three files, as pure conversions of one token.
//
// Integers: an optional + or -, then decimal digits (up to 2147483647, or 2147483648 with
// a minus), or $ and hexadecimal digits below 2^32, taken as a two's-complement value and
// negated in 32 bits after a minus. The 64-bit integers follow the same rules in 64 bits
// (up to 9223372036854775807, one more with a minus; $ and digits below 2^64), and tell a
// token of digits that is too large from one that is no integer at all.
// Reals: an optional sign, a mantissa of digits with an optional point (at least one digit
// or the point), an optional E or e with an integer exponent in -4998..4998. The value is
// the digits accumulated in 80-bit arithmetic and scaled by one product or quotient of
// powers of ten; a result that overflows is refused, one that underflows is kept.
// Neither conversion traps, allocates or reads past the token.
#include <cstdint>
#include <string_view>

#include "checklib/extended.h"

namespace checklib {

enum class IntegerParse { Ok, Malformed, OutOfRange };

bool ParseInt32(std::string_view token, std::int32_t& value);
IntegerParse ParseInt64(std::string_view token, std::int64_t& value);
bool ParseExtended(std::string_view token, Extended& value);

}  // namespace checklib
