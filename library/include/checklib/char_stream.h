#pragma once
// Reading a CheckStream character by character with a one-character look-ahead, token
// splitting, and the routing of every read error by the stream's role: errors in the
// output file keep the reader's verdict code, errors in the input or answer file are
// checker failures that name the file. Nothing is read behind a byte 26; nothing
// allocates. The operations that report an error never return from it.
#include "checklib/char_set.h"
#include "checklib/check_stream.h"
#include "checklib/text.h"
#include "checklib/verdict_codes.h"

namespace checklib {

[[nodiscard]] inline bool AtEnd(const CheckStream& stream) { return stream.current == EndMarker; }

// `current`; reading at the end is a checker failure ("Чтение после конца файла"), in the
// output file too.
[[nodiscard]] unsigned char CurrentChar(CheckStream& stream);

// Returns `current` and takes the next character of the file into it (or 26 at the end).
// At the end, or when a read fails ("Ошибка чтения файла"), it ends the run: a checker
// failure in every file.
unsigned char NextChar(CheckStream& stream);

// Advances while the stream is not at its end and `current` is in the set.
void SkipChars(CheckStream& stream, const CharSet& set);

// Skips characters of skipSet, then collects characters up to the first one in stopSet
// or the end, which stays in `current`. A 256th character ends the run as a presentation
// error ("Слишком длинная строка во входном файле"), routed by the stream's role.
Text ReadToken(CheckStream& stream, const CharSet& skipSet, const CharSet& stopSet);

// Skips blanks; true when nothing else is left.
[[nodiscard]] bool OnlyBlanksLeft(CheckStream& stream);

// Ends the run for an error in this stream: the output file with `code` and the message,
// the others as a checker failure with " (file name)" behind the message.
[[noreturn]] void StreamError(CheckStream& stream, VerdictCode code, const Text& message);

}  // namespace checklib
