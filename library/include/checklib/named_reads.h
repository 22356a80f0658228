#pragma once
// Reads that name what they read and check its bounds: a number, a word, a line, a sequence
// of numbers. Each skips what the plain reads skip and stops where they stop (numbers.h,
// char_stream.h); each failure ends the run through StreamError with a message in the run's
// language that names the value, its bounds and what was found:
//   "ожидалось n от 1 до 100000, прочитано 0" / "expected n from 1 to 100000, found 0".
// Whose fault it is follows the stream's role, as for every read: in the output file a value
// outside its bounds is a wrong answer, a token that is no number of the kind (shown in
// quotes, as read) and the end of the file are presentation errors; in the input and answer
// files each is a checker failure naming the file. The bounds are inclusive. The bytes of a
// token reach the message as read: each reporter shows them through its glyph policy.
// Nothing allocates: a sequence is read into the caller's own array, a word or a line into a
// Text (255 bytes; a longer one ends the run as ReadToken does).
#include <cstdint>
#include <span>
#include <string_view>

#include "checklib/check_stream.h"
#include "checklib/extended.h"
#include "checklib/text.h"

namespace checklib {

// A decimal or $ hexadecimal integer as ReadInt32 and ReadInt64 read it, within low..high:
//   const std::int32_t n = ReadInt32(inputFile, "n", 1, 100000);
// `name` is ASCII as written, or a Say text for one that differs by language.
std::int32_t ReadInt32(CheckStream& stream, const Text& name, std::int32_t low, std::int32_t high);
std::int64_t ReadInt64(CheckStream& stream, const Text& name, std::int64_t low, std::int64_t high);

// A real as ReadExtended reads it, within low..high given as decimal texts, read by the same
// reader (so a bound "0.1" is the value a token "0.1" reads as) and shown as written; the
// value found is shown as its token. A bound the reader refuses is a checker failure.
Extended ReadExtended(CheckStream& stream, const Text& name, std::string_view low, std::string_view high);

// Each of values.size() numbers in turn, within the same bounds; the message names the one
// that failed by its number from 1, "a[3]". Read one by one, so a failure leaves the numbers
// before it in the array.
void ReadSequence(CheckStream& stream, const Text& name, std::span<std::int32_t> values, std::int32_t low,
                  std::int32_t high);
void ReadSequence(CheckStream& stream, const Text& name, std::span<std::int64_t> values, std::int64_t low,
                  std::int64_t high);
void ReadSequence(CheckStream& stream, const Text& name, std::span<Extended> values, std::string_view low,
                  std::string_view high);

// The next blank-separated token, blanks before it skipped ("ожидалось name, прочитан конец
// файла" when nothing but blanks is left).
Text ReadWord(CheckStream& stream, const Text& name);

// The rest of the current line, without its line feed (taken) and a carriage return right
// before it (dropped); the last line of a file needs no line feed. At the end of the file:
// "ожидалось name, прочитан конец файла".
Text ReadLine(CheckStream& stream, const Text& name);

}  // namespace checklib
