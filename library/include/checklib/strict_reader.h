#pragma once
// Strict reading of a jury's file (a test as the statement lays it out): every byte is
// expected exactly, with no blank skipped and no other line end taken, and numbers in the
// stated form and range. The reader counts lines from 1; each fault writes one line to
// standard output, "line L: expected WHAT, found WHAT", and ends the process with the exit
// code given to StrictOpenStandardInput (an input validator's "invalid test"). A standard
// input that cannot be opened or read (closed, a folder, an I/O error) is no fault of the
// file but the judge's: "line L: expected a readable standard input, found a read error"
// and exit 1, a judge error to every judge. It skips nothing and allocates nothing: one jury
// file per run, read through a fixed buffer in static storage. A byte 26 is a byte like any
// other here. A number of more than 40 bytes is refused, shown by its first 40.
#include <cstdint>

#include "checklib/extended.h"

namespace checklib {

// Starts reading standard input.
void StrictOpenStandardInput(std::uint8_t faultExitCode);

// The line the next byte belongs to, for messages of the caller's own checks.
[[nodiscard]] std::int32_t StrictLine();

// Exactly one space (byte 32).
void StrictSpace();
// Exactly one line feed (byte 10); a carriage return is a fault.
void StrictEndOfLine();
// Nothing left.
void StrictEndOfFile();

// A decimal integer in low..high (any 64-bit integers): an optional minus, then "0" or
// digits without a leading zero; "-0" is refused, and so is a value beyond the 64-bit
// integers, however many digits. `name` says in the message what it is.
std::int64_t StrictInteger(std::int64_t low, std::int64_t high, const char* name);

// A decimal real: an optional minus, an integer part as StrictInteger writes it, then
// optionally a point and 1 to maxDecimals digits; no exponent. Its value must lie in
// low..high (the bounds' decimal texts, shown in the message).
Extended StrictReal(const char* low, const char* high, int maxDecimals, const char* name);

// Ends the run as a fault of the file, on the given line, with "line L: " before `what`.
[[noreturn]] void StrictFault(std::int32_t line, const char* what);

}  // namespace checklib
