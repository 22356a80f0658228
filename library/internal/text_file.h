#pragma once
// The platform reader inside a stream's opaque room, for the library's own use.
#include <new>

#include "checklib/check_stream.h"
#include "platform/file_reader.h"

namespace checklib {

// The room is an array of bytes, so the reader lives there implicitly (it is a plain
// record, all zero until opened; a reset between checks zeroes all but its buffer's bytes,
// which nothing reads past what a read put there).
struct StreamReaderRoom {
  static_assert(sizeof(platform::FileReader) <= sizeof(CheckStream::readerRoom_) &&
                    alignof(platform::FileReader) <= alignof(CheckStream),
                "the platform's file reader must fit the room a stream keeps for it");
  static platform::FileReader& Of(CheckStream& stream) {
    return *std::launder(reinterpret_cast<platform::FileReader*>(stream.readerRoom_));
  }
};

inline platform::FileReader& TextFileOf(CheckStream& stream) { return StreamReaderRoom::Of(stream); }

}  // namespace checklib
