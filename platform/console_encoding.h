#pragma once
// What a code page 866 byte looks like on a terminal that speaks Unicode.
// Bytes 7, 8, 10 and 13 keep their control meaning (bell, back step, line feed, return);
// every other byte shows the glyph a PC text screen gives it, the control bytes included,
// so no byte taken from a file can act as a terminal control sequence.
#include <cstddef>
#include <string_view>

namespace platform {

char32_t Cp866Glyph(unsigned char byte);

// Writes the UTF-8 form of a glyph of the Basic Multilingual Plane (every glyph here is one)
// into `out`, which must hold 3 bytes; returns the number of bytes written.
std::size_t EncodeUtf8(char32_t glyph, char* out);

// Writes the UTF-8 form of the code page 866 bytes into `out`, which must hold
// 3 bytes per input byte; returns the number of bytes written.
std::size_t Cp866ToUtf8(std::string_view cp866, char* out);

// The byte a terminal gets for a code page 866 byte when the text goes out byte for byte.
// A control byte (0 to 31 and 127) other than 7, 8, 10 and 13 never stays itself: it
// becomes the byte of its PC screen glyph where the terminal's character set has one,
// otherwise '?'. Every other byte is unchanged (Cp866Screen) or, where the terminal's
// character set is unknown and only ASCII is safe to send, '?' unless printable ASCII.
enum class ByteRendering { Cp866Screen, AsciiOnly };
unsigned char TerminalByte(unsigned char byte, ByteRendering rendering);

}  // namespace platform
