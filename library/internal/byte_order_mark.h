#pragma once
// The note on a comment about a token that starts with the UTF-8 byte order mark its file
// begins with: the bytes EF BB BF show as "я╗┐" in code page 866, and say nothing by
// themselves. The verdict stays what the token gives.
#include <string_view>

#include "checklib/check_stream.h"
#include "library/internal/messages.h"

namespace checklib {

// ": файл начинается с метки порядка байтов UTF-8" when the stream starts with the mark and
// the token (or the byte where a test stopped) begins with its first byte, else empty. With
// the mark in front, a stream's first token is never a number, so such a token is the first.
inline std::string_view ByteOrderMarkNote(const CheckStream& stream, unsigned char first) {
  return stream.startsWithByteOrderMark && first == 0xEF ? messages::kStartsWithByteOrderMark.View()
                                                         : std::string_view();
}

}  // namespace checklib
