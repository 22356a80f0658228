#pragma once
// Reading numbers from a stream: blanks are skipped, one blank-separated token is taken
// whole and must be a number of the asked kind. The reader stops in front of the blank or
// the end behind the token. A missing or malformed number ends the run through StreamError:
// a presentation error in the output file, a checker failure naming the file in the input
// and answer files. A value may be dropped: reading a number only to check its form is a
// use too. Nothing allocates or throws.
#include <cstdint>

#include "checklib/check_stream.h"
#include "checklib/extended.h"

namespace checklib {

// Decimal (up to 2147483647, or 2147483648 with a minus) or $ and hexadecimal digits below
// 2^32, taken as 32-bit two's complement.
std::int32_t ReadInt32(CheckStream& stream);
// The same rules in 64 bits: decimal up to 9223372036854775807 (9223372036854775808 with a
// minus), or $ and hexadecimal digits below 2^64, taken as 64-bit two's complement. A token
// of digits beyond that range is refused as out of range, not as something else.
std::int64_t ReadInt64(CheckStream& stream);
// ReadInt32, then outside -32768..32767: "Слишком большое число (ожидалось Integer)".
std::int16_t ReadInt16(CheckStream& stream);
// An optional sign, digits with an optional point, an optional E or e and an integer
// exponent in -4998..4998; 80-bit, overflow refused, underflow kept. No inf, nan or hex.
Extended ReadExtended(CheckStream& stream);

}  // namespace checklib
