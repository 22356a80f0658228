#pragma once
// Reading numbers from a stream: blanks are skipped, one blank-separated token is taken
// whole and must be a number of the asked kind (see number_syntax.h). The reader stops in
// front of the blank or the end behind the token. A missing or malformed number ends the
// run through StreamError: a presentation error in the output file, a checker failure
// naming the file in the input and answer files.
#include <cstdint>

#include "library/check_stream.h"

namespace checklib {

std::int32_t ReadInt32(CheckStream& stream);
std::int16_t ReadInt16(CheckStream& stream);
long double ReadExtended(CheckStream& stream);

}  // namespace checklib
