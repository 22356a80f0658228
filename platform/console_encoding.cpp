#include "platform/console_encoding.h"

namespace platform {
namespace {

constexpr bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

struct TerminalTables {
  unsigned char cp866Screen[256];
  unsigned char asciiOnly[256];
};

constexpr TerminalTables MakeTerminalTables() {
  TerminalTables tables{};
  for (unsigned byte = 0; byte < 256; ++byte) {
    const auto b = static_cast<unsigned char>(byte);
    const char32_t glyph = Glyph(b, GlyphProfile::Terminal);
    if (!IsControl(b)) {
      tables.cp866Screen[byte] = b;
      tables.asciiOnly[byte] = byte < 0x80 ? b : '?';
      continue;
    }
    const unsigned char inCp866 = ScreenByte(glyph);
    const unsigned char inAscii = ScreenByte(glyph, 0x7E);
    tables.cp866Screen[byte] = inCp866 != 0 ? inCp866 : '?';
    tables.asciiOnly[byte] = inAscii != 0 ? inAscii : '?';
  }
  return tables;
}

constexpr TerminalTables kTerminalTables = MakeTerminalTables();

}  // namespace

unsigned char TerminalByte(unsigned char byte, ByteRendering rendering) {
  return rendering == ByteRendering::Cp866Screen ? kTerminalTables.cp866Screen[byte] : kTerminalTables.asciiOnly[byte];
}

std::size_t EncodeUtf8(char32_t glyph, char* out) {
  if (glyph < 0x80) {
    out[0] = static_cast<char>(glyph);
    return 1;
  }
  if (glyph < 0x800) {
    out[0] = static_cast<char>(0xC0 | (glyph >> 6));
    out[1] = static_cast<char>(0x80 | (glyph & 0x3F));
    return 2;
  }
  out[0] = static_cast<char>(0xE0 | (glyph >> 12));
  out[1] = static_cast<char>(0x80 | ((glyph >> 6) & 0x3F));
  out[2] = static_cast<char>(0x80 | (glyph & 0x3F));
  return 3;
}

std::size_t Cp866ToUtf8(std::string_view cp866, GlyphProfile profile, char* out) {
  std::size_t used = 0;
  for (std::size_t i = 0; i < cp866.size(); ++i) {
    if (profile == GlyphProfile::Terminal && LineBreakAt(cp866, i)) {
      out[used++] = '\r';
      out[used++] = '\n';
      ++i;
      continue;
    }
    used += EncodeUtf8(Glyph(static_cast<unsigned char>(cp866[i]), profile), out + used);
  }
  return used;
}

}  // namespace platform
