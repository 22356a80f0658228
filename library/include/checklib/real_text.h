#pragma once
// Reals as a message shows them, the same text on every target. Nothing here allocates or
// fails.
#include "checklib/extended.h"
#include "checklib/text.h"

namespace checklib {

// The shortest decimal that reads back as exactly this 80-bit value, at most 21 significant
// digits: "0.1", "-0", "1000000", "1e-05", "123456789012345678900", "1.189731495357231765e+4932".
// "Reads back" means through the library's own reader (ExtendedFromToken, the reader of the
// files), which is where a jury pastes a shown value; it does not always round to nearest,
// so for a value it reaches from no text of 21 digits or fewer, the shortest text that reads
// back correctly rounded (ExtendedFromDecimal) is shown instead. Values from 1e-4 to below
// 1e21 are written without an exponent, the digits behind the shortest ones as zeros.
[[nodiscard]] Text RealText(Extended value);

}  // namespace checklib
