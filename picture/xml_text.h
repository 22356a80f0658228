#pragma once
// Text made safe for SVG and HTML: code page 866 bytes become UTF-8 by the glyph policy's
// Xml profile (platform/glyph_policy.h): control bytes (0-31, 127) become visible control
// pictures (U+2400 + byte, so a byte 0 shows as "␀", 127 as "␡"), 0xFF the visible blank
// "␣", and the five characters XML reserves are escaped. Whatever bytes a file held, the result is
// well-formed character data and attribute text.
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace picture {

std::string Cp866ToXml(std::string_view cp866);
void AppendCp866AsXml(std::string& out, std::string_view cp866);

// The most bytes one code page 866 byte becomes ("&quot;"), and the same written at `at`,
// which has room for that many per byte; returns where the writing ended.
inline constexpr std::size_t kXmlBytesPerByte = 6;
char* WriteCp866AsXml(char* at, std::string_view cp866);

// `bytes` copied to `at`; returns where they end. Most markup is copied a name or a class at
// a time: up to 16 bytes are moved by two overlapping moves of a fixed size, not by a call.
inline char* Put(char* at, std::string_view bytes) {
  const std::size_t size = bytes.size();
  const char* from = bytes.data();
  if (size >= 8 && size <= 16) {
    std::memcpy(at, from, 8);
    std::memcpy(at + size - 8, from + size - 8, 8);
  } else if (size >= 4 && size < 8) {
    std::memcpy(at, from, 4);
    std::memcpy(at + size - 4, from + size - 4, 4);
  } else if (size > 16) {
    std::memcpy(at, from, size);
  } else {
    for (std::size_t i = 0; i < size; ++i) at[i] = from[i];
  }
  return at + size;
}

// A real as text: `digits` significant digits, "inf" / "-inf" / "nan" for the rest; the
// bytes printf's "%.*Lg" gives.
std::string RealText(long double value, int digits);

}  // namespace picture
