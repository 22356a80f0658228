#pragma once
// Extended values for tests, written the same way whichever type Extended is on this build:
// from decimal text (correctly rounded, as strtold reads it on an x87), from integers, and
// the neighbours of a value; and their bits, to compare and to show.
#include <cstdint>
#include <string>

#include "checklib/extended.h"
#include "checklib/extended_text.h"

namespace testing_support {

using checklib::Extended;

inline Extended Decimal(const char* text) { return checklib::ExtendedFromDecimal(text); }
inline Extended Int(std::int32_t i) { return checklib::ExtendedFromInt32(i); }

inline constexpr Extended kLargestExtended = checklib::ExtendedFromBits(0x7FFE, ~std::uint64_t{0});
inline constexpr Extended kSmallestDenormal = checklib::ExtendedFromBits(0x0000, 1);
inline constexpr Extended kInfinity = checklib::ExtendedFromBits(0x7FFF, std::uint64_t{1} << 63);
inline constexpr Extended kDefaultNaN = checklib::ExtendedFromBits(0xFFFF, std::uint64_t{3} << 62);

// The next value toward +infinity and toward -infinity, for finite values.
Extended NextUp(Extended x);
Extended NextDown(Extended x);

bool SameBits(Extended a, Extended b);
// "3fff:8000000000000000": sign and exponent, then the significand.
std::string BitsText(Extended x);

}  // namespace testing_support
