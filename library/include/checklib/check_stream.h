#pragma once
// The stream record and its lifetime: the three files a run reads, each with a
// one-character look-ahead in `current` (26, EndMarker, once the stream is at its end).
// Opening and the file-size query end the run through Finish on the failures they own;
// nothing here allocates: each stream holds its read buffer in itself.
#include <cstdint>

#include "checklib/text.h"

namespace checklib {

enum StreamRole : std::uint8_t { RoleInput = 0, RoleOutput = 1, RoleAnswer = 2 };

// The look-ahead of a stream at its end; a byte 26 in a file ends the stream.
inline constexpr unsigned char EndMarker = 26;

struct CheckStream {
  Text fileName;  // for messages: the name as its user typed it, in code page 866, 255 bytes at most
  StreamRole role;
  unsigned char current;
  bool opened;
  // The file's first bytes are EF BB BF: a comment on its first token says so.
  bool startsWithByteOrderMark;

 private:
  // Room for the platform's reader of one file with its read buffer; only the library looks
  // inside. Zero bytes are a reader that was never opened.
  friend struct StreamReaderRoom;
  alignas(16) unsigned char readerRoom_[256 * 1024 + 64];
};

// Zero until InitCheckLibrary (or a protocol's start) reaches them; alive for the whole run.
extern CheckStream inputFile;
extern CheckStream outputFile;
extern CheckStream answerFile;

// Opens `name` (used whole, however long) for reading and takes its first character.
// A failed open of the output file ends the run with a presentation error ("Отсутствует
// файл ..."), of the input file with a checker failure ("Отсутствует файл (in.txt)"), so
// that a test folder named wrong is never the contestant's verdict; a missing answer file
// reads as an empty stream.
void OpenStream(CheckStream& stream, const char* name, StreamRole role);

// The same for the process's standard input, named `name` in messages. There is no name to
// query a length of. Standard input that is not open ends the run as a checker failure
// ("Стандартный ввод закрыт"): only the judging system can have closed it.
void OpenStandardInputStream(CheckStream& stream, const char* name, StreamRole role);

// Closes the file if it is open; never fails, also on a stream never constructed.
void CloseStream(CheckStream& stream);

// The file's length by a read-only open of its own (OpenStream never asks for it); ends the
// run as a checker failure ("Ошибка открытия файла ...") when that open fails. Lengths past
// 32 bits are capped.
std::int32_t FileSizeOf(const char* name);

// `current` becomes 26 (at the end) or 32 (a blank, before the first character is taken).
void SetEndState(CheckStream& stream, bool atEnd);

}  // namespace checklib
