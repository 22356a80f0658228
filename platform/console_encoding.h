#pragma once
// Code page 866 text in the forms the console sends it out, by the glyph policy
// (platform/glyph_policy.h): as UTF-8, and byte for byte for a terminal whose character set
// is code page 866 or unknown. Pure; allocates nothing.
#include <cstddef>
#include <string_view>

#include "platform/glyph_policy.h"

namespace platform {

// Writes the UTF-8 form of a glyph of the Basic Multilingual Plane (every glyph of the
// policy is one) into `out`, which must hold 3 bytes; returns the number of bytes written.
std::size_t EncodeUtf8(char32_t glyph, char* out);

// Writes the UTF-8 form of the code page 866 bytes, as `profile` shows them, into `out`,
// which must hold 3 bytes per input byte; returns the number of bytes written. Under the
// Terminal profile a CR LF pair goes out as itself (the caller keeps a pair in one part).
std::size_t Cp866ToUtf8(std::string_view cp866, GlyphProfile profile, char* out);

// The byte a terminal gets for a code page 866 byte when the text goes out byte for byte:
// the Terminal profile's glyph as a printable byte of the terminal's character set, '?'
// where that set has none (a CR LF pair, LineBreakAt, is the caller's to keep). Every other
// byte is unchanged
// (Cp866Screen) or, where the terminal's set is unknown and only ASCII is safe to send,
// '?' unless printable ASCII (AsciiOnly).
// Writes the code page 866 form of a name typed as UTF-8 into `out`, at most `room` bytes;
// returns the number written. ASCII stays itself (its control bytes too); another character
// becomes the byte whose screen glyph it is, or kNameStandIn, as does each byte that is no
// part of a well-formed character. Never longer than the UTF-8.
std::size_t Utf8NameToCp866(std::string_view utf8, char* out, std::size_t room);

// The byte a typed character of a name is shown as: ASCII itself, else the byte whose screen
// glyph it is, else kNameStandIn.
unsigned char NameByte(char32_t character);

enum class ByteRendering { Cp866Screen, AsciiOnly };
unsigned char TerminalByte(unsigned char byte, ByteRendering rendering);

}  // namespace platform
