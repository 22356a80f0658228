#include "checklib/check_stream.h"

#include <cstring>
#include <limits>

#include "checklib/char_stream.h"
#include "checklib/finish.h"
#include "library/internal/messages.h"
#include "library/internal/run_state.h"
#include "checklib/shown_name.h"
#include "library/internal/text_file.h"

namespace checklib {

CheckStream inputFile;
CheckStream outputFile;
CheckStream answerFile;

void SetEndState(CheckStream& stream, bool atEnd) { stream.current = atEnd ? EndMarker : ' '; }

std::int32_t FileSizeOf(const char* name) {
  std::int64_t length = 0;
  if (!platform::QueryFileLength(name, length)) Finish(VerdictCheckerError, Join(messages::kOpenFailure, ShownName(name)));
  return length > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                            : static_cast<std::int32_t>(length);
}

namespace {

// The part of opening shared by files and standard input. A failed open of the output file
// ends the run with a presentation error; of the input file with a checker failure, the
// name then also in brackets as on every fault of the jury's files, so that a mistyped test
// folder is never the contestant's verdict. A missing answer file reads as empty.
bool TakeOpenResult(CheckStream& stream, bool opened, const char* name, StreamRole role) {
  stream.fileName = ShownName(name);
  stream.role = role;
  stream.opened = opened;
  if (!opened) {
    if (role == RoleOutput) StreamError(stream, VerdictPresentationError, Join(messages::kMissingFile, stream.fileName));
    if (role == RoleInput) StreamError(stream, VerdictCheckerError, Join(messages::kMissingFile, stream.fileName));
    SetEndState(stream, true);
  }
  return opened;
}

void TakeFirstChar(CheckStream& stream) {
  SetEndState(stream, false);
  NextChar(stream);
  // Only noted, for the comment on a token that starts with it (numbers.cpp, finish.cpp).
  const platform::FileReader& file = TextFileOf(stream);
  stream.startsWithByteOrderMark = !AtEnd(stream) && stream.current == 0xEF && platform::BufferedCount(file) >= 2 &&
                                   platform::BufferedBytes(file)[0] == 0xBB && platform::BufferedBytes(file)[1] == 0xBF;
}

}  // namespace

void OpenStream(CheckStream& stream, const char* name, StreamRole role) {
  // One open: a second one for the length would show nothing but a file that vanished in
  // between, at the price of four system calls a file on every run.
  if (!TakeOpenResult(stream, platform::OpenReader(TextFileOf(stream), name), name, role)) return;
  TakeFirstChar(stream);
}

void OpenStandardInputStream(CheckStream& stream, const char* name, StreamRole role) {
  // The judging system hands the output over on standard input; without it open, nothing
  // was handed over, and that is never the contestant's doing.
  if (!platform::OpenStandardInputReader(TextFileOf(stream))) Finish(VerdictCheckerError, messages::kStandardInputClosed);
  TakeOpenResult(stream, true, name, role);
  TakeFirstChar(stream);
}

void CloseStream(CheckStream& stream) {
  if (stream.opened) platform::CloseReader(TextFileOf(stream));
  stream.opened = false;
}

void ResetStreams() {
  for (CheckStream* stream : {&inputFile, &outputFile, &answerFile}) {
    // A checker failure ends the process with its streams open; here nothing ends them.
    platform::FileReader& reader = TextFileOf(*stream);
    platform::CloseReader(reader);
    // All but the read buffer becomes zero again, the reader's counts too: no byte past
    // `filled` is ever read, and clearing three 256 KiB buffers would cost a process that
    // draws or fuzzes check after check more than the check itself.
    unsigned char* const start = reinterpret_cast<unsigned char*>(stream);
    unsigned char* const buffer = reader.buffer;
    unsigned char* const afterBuffer = buffer + sizeof reader.buffer;
    std::memset(start, 0, static_cast<std::size_t>(buffer - start));
    std::memset(afterBuffer, 0, static_cast<std::size_t>(start + sizeof *stream - afterBuffer));
  }
}

}  // namespace checklib
