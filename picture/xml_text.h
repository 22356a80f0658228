#pragma once
// Text made safe for SVG and HTML: code page 866 bytes become UTF-8 by the glyph policy's
// Xml profile (platform/glyph_policy.h): control bytes (0-31, 127) become visible control
// pictures (U+2400 + byte, so a byte 0 shows as "␀", 127 as "␡"), 0xFF the visible blank
// "␣", and the five characters XML reserves are escaped. Whatever bytes a file held, the result is
// well-formed character data and attribute text.
#include <cstddef>
#include <string>
#include <string_view>

namespace picture {

std::string Cp866ToXml(std::string_view cp866);
void AppendCp866AsXml(std::string& out, std::string_view cp866);

// The most bytes one code page 866 byte becomes ("&quot;"), and the same written at `at`,
// which has room for that many per byte; returns where the writing ended.
inline constexpr std::size_t kXmlBytesPerByte = 6;
char* WriteCp866AsXml(char* at, std::string_view cp866);

// A real as text: `digits` significant digits, "inf" / "-inf" / "nan" for the rest; the
// bytes printf's "%.*Lg" gives.
std::string RealText(long double value, int digits);

}  // namespace picture
