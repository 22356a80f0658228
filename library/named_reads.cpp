/*
 * Reads named numbers, words and lines from a check stream and ends the run with a message that
 * names the value when one is missing, malformed or out of bounds. A number passes through one
 * path: blanks are skipped, a token is taken, parsed, then compared with its bounds, so a caller
 * gets back only a value within them. The sequence reads repeat that path for each element and add
 * its number to the name. Bounds of reals arrive as text and are converted before the stream is
 * touched.
 */
#include "checklib/named_reads.h"

#include "checklib/char_stream.h"
#include "checklib/extended_text.h"
#include "checklib/fill.h"
#include "checklib/finish.h"
#include "library/internal/byte_order_mark.h"
#include "library/internal/messages.h"
#include "library/internal/number_syntax.h"

namespace checklib {
namespace {

// What a read names: the caller's name, and for an element of a sequence its number from 1.
// The message's text is made only when the read fails.
struct Named {
  // Borrowed, not copied: the name must outlive the read, as the public functions' own parameter
  // does.
  const Text& name;
  // 0 marks a single read, which is why elements count from 1.
  std::size_t element = 0;
};

Text Shown(const Named& named) {
  if (named.element == 0) return named.name;
  // Name "a" with element 3 gives "a[3]".
  return Join(named.name, '[', DecimalText(named.element), ']');
}

// Bound is an integer type for integers and a string view for reals, so a real's bounds appear as
// the caller wrote them.
template <typename Bound>
[[noreturn]] void EndInstead(CheckStream& stream, const Named& named, const Bound& low, const Bound& high) {
  StreamError(stream, VerdictPresentationError, Fill(messages::kNamedEndFound, Shown(named), low, high));
}

template <typename Bound>
[[noreturn]] void NotOfTheKind(CheckStream& stream, const Named& named, const Bound& low, const Bound& high,
                               const Text& token) {
  // The first byte is taken without a length check, so the token must not be empty. NumberToken
  // takes one only after skipping blanks and finding more input.
  StreamError(stream, VerdictPresentationError,
              Join(Fill(messages::kNamedFound, Shown(named), low, high, Join('"', token, '"')),
                   ByteOrderMarkNote(stream, static_cast<unsigned char>(token.View()[0]))));
}

// A well-formed number that is not what the answer may hold: in the output file the
// contestant's answer is wrong, not malformed.
template <typename Bound, typename Found>
[[noreturn]] void OutOfBounds(CheckStream& stream, const Named& named, const Bound& low, const Bound& high,
                              const Found& found) {
  StreamError(stream, VerdictWrongAnswer, Fill(messages::kNamedFound, Shown(named), low, high, found));
}

template <typename Bound>
Text NumberToken(CheckStream& stream, const Named& named, const Bound& low, const Bound& high) {
  SkipChars(stream, BlankChars);
  if (AtEnd(stream)) EndInstead(stream, named, low, high);
  return ReadToken(stream, NoChars, BlankChars);
}

bool Int32Parse(std::string_view token, std::int32_t& value) { return ParseInt32(token, value); }
// OutOfRange counts as failure here: 9223372036854775808 is quoted as no number of the kind, a
// presentation error, even though it is all digits.
bool Int64Parse(std::string_view token, std::int64_t& value) { return ParseInt64(token, value) == IntegerParse::Ok; }

template <typename Integer, bool (*Parse)(std::string_view, Integer&)>
Integer ReadInteger(CheckStream& stream, const Named& named, Integer low, Integer high) {
  const Text token = NumberToken(stream, named, low, high);
  // Left unset until Parse succeeds; NotOfTheKind does not return, so the comparison below never
  // sees it unset.
  Integer value;
  if (!Parse(token.View(), value)) NotOfTheKind(stream, named, low, high, token);
  // Both bounds are allowed values: with 1 to 100, 100 is returned and 101 is a wrong answer.
  if (value < low || value > high) OutOfBounds(stream, named, low, high, value);
  return value;
}

// A real's bounds as the reader reads them, with their texts for the message.
struct RealBounds {
  // Views of the caller's characters, which must stay alive until the last read that uses these
  // bounds.
  std::string_view lowText, highText;
  Extended low, high;
};

RealBounds ReadBounds(const Text& name, std::string_view low, std::string_view high) {
  RealBounds bounds{low, high, {}, {}};
  // The low bound is tried first, so it is the one named when both are bad.
  if (!ExtendedFromToken(low, bounds.low)) Finish(VerdictCheckerError, Fill(messages::kNamedBadBound, low, name));
  if (!ExtendedFromToken(high, bounds.high)) Finish(VerdictCheckerError, Fill(messages::kNamedBadBound, high, name));
  return bounds;
}

Extended ReadReal(CheckStream& stream, const Named& named, const RealBounds& bounds) {
  const Text token = NumberToken(stream, named, bounds.lowText, bounds.highText);
  Extended value;
  if (!ParseExtended(token.View(), value)) NotOfTheKind(stream, named, bounds.lowText, bounds.highText, token);
  // The message shows the token itself, so 1.50 against a high bound of 1 is reported as 1.50,
  // with no rounding from a conversion back.
  if (value < bounds.low || bounds.high < value) OutOfBounds(stream, named, bounds.lowText, bounds.highText, token);
  return value;
}

// A line ends at a line feed, a carriage return and a line feed, or a carriage return alone.
constexpr CharSet kLineEnds{10, 13};

}  // namespace

std::int32_t ReadInt32(CheckStream& stream, const Text& name, std::int32_t low, std::int32_t high) {
  return ReadInteger<std::int32_t, Int32Parse>(stream, {name}, low, high);
}

std::int64_t ReadInt64(CheckStream& stream, const Text& name, std::int64_t low, std::int64_t high) {
  return ReadInteger<std::int64_t, Int64Parse>(stream, {name}, low, high);
}

Extended ReadExtended(CheckStream& stream, const Text& name, std::string_view low, std::string_view high) {
  return ReadReal(stream, {name}, ReadBounds(name, low, high));
}

void ReadSequence(CheckStream& stream, const Text& name, std::span<std::int32_t> values, std::int32_t low,
                  std::int32_t high) {
  // An empty span reads nothing and leaves the stream where it was.
  for (std::size_t at = 0; at < values.size(); ++at)
    values[at] = ReadInteger<std::int32_t, Int32Parse>(stream, {name, at + 1}, low, high);
}

void ReadSequence(CheckStream& stream, const Text& name, std::span<std::int64_t> values, std::int64_t low,
                  std::int64_t high) {
  for (std::size_t at = 0; at < values.size(); ++at)
    values[at] = ReadInteger<std::int64_t, Int64Parse>(stream, {name, at + 1}, low, high);
}

void ReadSequence(CheckStream& stream, const Text& name, std::span<Extended> values, std::string_view low,
                  std::string_view high) {
  // Converted once for the whole sequence, and checked even when the span is empty.
  const RealBounds bounds = ReadBounds(name, low, high);
  for (std::size_t at = 0; at < values.size(); ++at) values[at] = ReadReal(stream, {name, at + 1}, bounds);
}

Text ReadWord(CheckStream& stream, const Text& name) {
  SkipChars(stream, BlankChars);
  if (AtEnd(stream)) StreamError(stream, VerdictPresentationError, Fill(messages::kNamedTextEndFound, name));
  return ReadToken(stream, NoChars, BlankChars);
}

Text ReadLine(CheckStream& stream, const Text& name) {
  // Blanks are not skipped first, unlike in ReadWord, so a line keeps its leading spaces.
  if (AtEnd(stream)) StreamError(stream, VerdictPresentationError, Fill(messages::kNamedTextEndFound, name));
  const Text line = ReadToken(stream, NoChars, kLineEnds);
  // Takes the line end so that the next read starts on the following line. After "ab" and bytes
  // 13, 10, the first call takes 13 and the second takes 10; without the second, the next ReadLine
  // would find an extra empty line. The end is tested before each step because the last line may
  // have no line end, or a lone 13.
  if (!AtEnd(stream) && NextChar(stream) == '\r' && !AtEnd(stream) && stream.current == '\n') NextChar(stream);
  return line;
}

}  // namespace checklib
