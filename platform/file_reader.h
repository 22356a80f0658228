#pragma once
// Read-only files, taken one byte at a time through a fixed buffer held in the reader
// itself (no heap). Bytes are handed out as they are: what a byte means (a 26 ending the
// text) is the checking library's business.
#include <cstddef>
#include <cstdint>

#include "platform/native_file.h"

namespace platform {

inline constexpr std::size_t kReadBlockSize = 256 * 1024;

struct FileReader {
  NativeFile descriptor;
  bool open;
  std::uint32_t position;  // next buffered byte not yet taken
  std::uint32_t filled;    // bytes in the buffer
  unsigned char buffer[kReadBlockSize];
};

enum class NextByte : std::uint8_t { Available, End, Failure };

// Opens an existing file for reading only; creates nothing and never blocks on a FIFO
// that has no writer. False when the platform refuses the open, for whatever reason.
bool OpenReader(FileReader& reader, const char* path);

// Reads the process's standard input (a pipe or a file of any size) through the same
// buffer; false when standard input is not open. Closing it later closes descriptor 0.
bool OpenStandardInputReader(FileReader& reader);

// Closes the file if open; never fails.
void CloseReader(FileReader& reader);

// The end test: makes the next byte available, refilling the buffer when needed.
// End at the physical end of the file; Failure when a read fails.
NextByte PeekNext(FileReader& reader);

// Takes the byte that PeekNext has just reported Available.
inline unsigned char TakeByte(FileReader& reader) { return reader.buffer[reader.position++]; }

// The bytes already buffered and not yet taken; a caller may consume a prefix of them.
inline const unsigned char* BufferedBytes(const FileReader& reader) {
  return reader.buffer + reader.position;
}
inline std::size_t BufferedCount(const FileReader& reader) { return reader.filled - reader.position; }
inline void ConsumeBuffered(FileReader& reader, std::size_t count) {
  reader.position += static_cast<std::uint32_t>(count);
}

// The length of an existing file, by a second read-only open of it. False when that open
// fails; a failing length query itself gives 0.
bool QueryFileLength(const char* path, std::int64_t& length);

}  // namespace platform
