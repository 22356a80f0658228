#pragma once
// Strict reading of a jury's file (a test as the statement lays it out): every byte is
// expected exactly, with no blank skipped and no other line end taken, and numbers in the
// stated form and range. The reader counts lines from 1; it decides how the read ends and
// shows nothing itself: the reporter it was opened with (a protocol's, such as
// protocols::KattisInputValidator in checklib/protocols.h) shows and ends the run. A fault of
// the file is the line "line L: expected WHAT, found WHAT". A standard input that cannot be
// opened or read (closed, a folder, an I/O error) is no fault of the file but the judge's:
// "line L: expected a readable standard input, found a read error". It skips nothing and
// allocates nothing: one jury file per run, read through a fixed buffer in static storage. A
// byte 26 is a byte like any other here. A number of more than 40 bytes is refused, shown by
// its first 40.
#include <cstdint>
#include <string_view>

#include "checklib/extended.h"

namespace checklib {

// How a strict read ends. Each must end the run; one that returns ends it with exit code 5,
// unseen, as a Finish without a reporter does.
struct StrictReporter {
  void (*valid)();                              // the file is as the statement promises
  void (*fault)(std::string_view line);         // a fault of the file; `line` has no line end
  void (*judgeFault)(std::string_view line);    // standard input unreadable: the judge's fault
};

// Starts reading standard input; `reporter` ends the read (it must outlive the run).
void StrictOpenStandardInput(const StrictReporter& reporter);

// Ends the run as a valid file, through the reporter's `valid`.
[[noreturn]] void StrictValid();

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
