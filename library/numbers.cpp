/*
 * Each reader takes one blank-separated token, converts it whole and returns the value, or ends
 * the run through StreamError with a presentation error. The parsers only report failure; the
 * choice of message is made here.
 */
#include "checklib/numbers.h"

#include "checklib/char_stream.h"
#include "library/internal/byte_order_mark.h"
#include "library/internal/messages.h"
#include "library/internal/number_syntax.h"

namespace checklib {
namespace {

// The token of the next number; the end of the stream instead of one ends the run.
Text ReadNumberToken(CheckStream& stream, std::string_view endMessage) {
  SkipChars(stream, BlankChars);
  if (AtEnd(stream)) StreamError(stream, VerdictPresentationError, endMessage);
  return ReadToken(stream, NoChars, BlankChars);
}

[[noreturn]] void RejectToken(CheckStream& stream, const Text& token, std::string_view expected) {
  // The token has a first character to look at, because ReadNumberToken skipped the blanks and
  // ruled out the end before reading it.
  StreamError(stream, VerdictPresentationError,
              Join(messages::kInsteadOf, '"', token, '"', expected, ByteOrderMarkNote(stream, static_cast<unsigned char>(token.View()[0]))));
}

}  // namespace

std::int32_t ReadInt32(CheckStream& stream) {
  const Text token = ReadNumberToken(stream, messages::kEndInsteadOfInteger);
  std::int32_t value;
  if (!ParseInt32(token.View(), value)) RejectToken(stream, token, messages::kIntegerExpected);
  return value;
}

std::int64_t ReadInt64(CheckStream& stream) {
  const Text token = ReadNumberToken(stream, messages::kEndInsteadOfInteger);
  std::int64_t value;
  const IntegerParse parsed = ParseInt64(token.View(), value);
  // A number too large, such as 9223372036854775808, gets its own message; 12x falls through to
  // RejectToken.
  if (parsed == IntegerParse::OutOfRange)
    StreamError(stream, VerdictPresentationError,
                Join(messages::kNumberQuoted, '"', token, '"', messages::kInteger64Range));
  if (parsed != IntegerParse::Ok) RejectToken(stream, token, messages::kIntegerExpected);
  return value;
}

std::int16_t ReadInt16(CheckStream& stream) {
  // Reading 32 bits first lets 40000 be reported as out of range, while 3000000000 already fails
  // in ReadInt32 as no integer.
  const std::int32_t value = ReadInt32(stream);
  if (value < -32768 || value > 32767) StreamError(stream, VerdictPresentationError, messages::kInteger16Range);
  return static_cast<std::int16_t>(value);
}

Extended ReadExtended(CheckStream& stream) {
  const Text token = ReadNumberToken(stream, messages::kEndInsteadOfReal);
  Extended value;
  if (!ParseExtended(token.View(), value)) RejectToken(stream, token, messages::kRealExpected);
  return value;
}

}  // namespace checklib

