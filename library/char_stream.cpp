#include "checklib/char_stream.h"

#include "checklib/finish.h"
#include "library/internal/blank_scan.h"
#include "library/internal/messages.h"
#include "library/internal/text_file.h"

namespace checklib {

unsigned char CurrentChar(CheckStream& stream) {
  if (AtEnd(stream)) StreamError(stream, VerdictCheckerError, messages::kReadPastEnd);
  return stream.current;
}

namespace {

// Takes the file's next byte into `current` (or puts the stream at its end); `current` was
// not at the end.
void Advance(CheckStream& stream) {
  switch (platform::PeekNext(TextFileOf(stream))) {
    case platform::NextByte::Available:
      // A byte 26 ends the text: the stream is at its end there, whatever follows it.
      stream.current = platform::TakeByte(TextFileOf(stream));
      if (stream.current == EndMarker) SetEndState(stream, true);
      break;
    case platform::NextByte::End:
      SetEndState(stream, true);
      break;
    case platform::NextByte::Failure:
      // Never the contestant's fault, so named on the output file too (a folder given as it).
      StreamError(stream, VerdictCheckerError,
                  stream.role == RoleOutput ? Join(messages::kReadFailure, " (", stream.fileName, ")")
                                            : Text(messages::kReadFailure));
  }
}

}  // namespace

unsigned char NextChar(CheckStream& stream) {
  const unsigned char taken = CurrentChar(stream);
  Advance(stream);
  return taken;
}

void SkipChars(CheckStream& stream, const CharSet& set) {
  while (!AtEnd(stream) && set.Contains(stream.current)) {
    // Every buffered byte that belongs to the set would become `current` and be passed
    // over in turn, so they are passed over in one step; NextChar then takes the first
    // byte that may stop the skip.
    platform::FileReader& file = TextFileOf(stream);
    ConsumeBuffered(file, CountLeadingMembers(BufferedBytes(file), BufferedCount(file), set));
    NextChar(stream);
  }
}

Text ReadToken(CheckStream& stream, const CharSet& skipSet, const CharSet& stopSet) {
  SkipChars(stream, skipSet);
  Text token;
  while (!AtEnd(stream) && !stopSet.Contains(stream.current)) {
    if (token.Size() == Text::kCapacity) StreamError(stream, VerdictPresentationError, messages::kTokenTooLong);
    // `current` and the buffered bytes behind it that would each become `current` and be
    // taken in turn are taken in one step, up to the text's room; Advance then brings the
    // byte after them, reading the next block where they reached the buffer's end.
    platform::FileReader& file = TextFileOf(stream);
    token.Append(static_cast<char>(stream.current));
    const std::size_t room = Text::kCapacity - token.Size();
    const std::size_t buffered = BufferedCount(file) < room ? BufferedCount(file) : room;
    const std::size_t run = CountLeadingOthers(BufferedBytes(file), buffered, stopSet);
    token.Append(std::string_view(reinterpret_cast<const char*>(BufferedBytes(file)), run));
    ConsumeBuffered(file, run);
    Advance(stream);
  }
  return token;
}

bool OnlyBlanksLeft(CheckStream& stream) {
  SkipChars(stream, BlankChars);
  return AtEnd(stream);
}

void StreamError(CheckStream& stream, VerdictCode code, const Text& message) {
  if (stream.role == RoleOutput) Finish(code, message);
  Finish(VerdictCheckerError, Join(message, " (", stream.fileName, ")"));
}

}  // namespace checklib
