#pragma once
// Compares the contestant's real numbers with the jury's, token by token: the n-th number
// of the output file against the n-th number of the answer file, until both files end.
// Ends the run through Finish on every path:
//   accepted      every pair within tolerance and the same count of numbers;
//   wrong answer  the first pair that differs, or the first number one file has and the
//                 other lacks, named by its position and both values;
//   presentation  a malformed number in the output file (the library's reader);
//   failure       a missing answer file or a malformed number in it.
// The input file is not read. Nothing here allocates.

#include <checklib/extended.h>

namespace compare_reals {

using checklib::Extended;

// 1e-6, the 80-bit value nearest to it.
inline constexpr Extended kTolerance = checklib::ExtendedFromBits(0x3FEB, 0x8637BD05AF6C69B6);

// |found - expected| <= 1e-6 * max(1, |expected|), each step rounded to 80 bits on its own.
// A difference that overflows is infinite and never within tolerance.
bool WithinTolerance(Extended found, Extended expected);

[[noreturn]] void VerifyAnswer();

}  // namespace compare_reals
