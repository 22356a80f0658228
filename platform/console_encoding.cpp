/*
 * Converts code page 866 text to UTF-8 or to single terminal bytes, and UTF-8 names back to code
 * page 866. Both directions rest on the same screen table, read through Glyph one way and
 * ScreenByte the other. Terminal bytes are looked up in tables built at compile time.
 */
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
    // ScreenByte searches from 0x20 up, so its 0 can only mean no match. Byte 0x00 shows U+0020
    // and becomes 0x20; byte 0x07 shows U+2022, which no printable byte has, and becomes '?'.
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
    // U+0410 gives 0xD0 0x90: its upper bits are 0x10, and so are its low six.
    out[0] = static_cast<char>(0xC0 | (glyph >> 6));
    out[1] = static_cast<char>(0x80 | (glyph & 0x3F));
    return 2;
  }
  out[0] = static_cast<char>(0xE0 | (glyph >> 12));
  out[1] = static_cast<char>(0x80 | ((glyph >> 6) & 0x3F));
  out[2] = static_cast<char>(0x80 | (glyph & 0x3F));
  return 3;
}

unsigned char NameByte(char32_t character) {
  if (character < 0x80) return static_cast<unsigned char>(character);
  const unsigned char byte = ScreenByte(character);
  return byte != 0 ? byte : kNameStandIn;
}

std::size_t Utf8NameToCp866(std::string_view utf8, char* out, std::size_t room) {
  std::size_t used = 0;
  std::size_t at = 0;
  while (at < utf8.size() && used < room) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    // The length a lead byte announces, and the least code point of that length.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5                ? 4
                                                                            : 0;
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    char32_t character = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    // The size test keeps the loop below from reading past the end of the name.
    bool formed = length != 0 && at + length <= utf8.size();
    for (std::size_t k = 1; formed && k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[at + k]);
      formed = (next & 0xC0) == 0x80;
      character = (character << 6) | (next & 0x3F);
    }
    // The least value refuses overlong forms: E0 80 80 decodes to 0, below 0x800.
    formed = formed && character >= kLeast[length] && character <= 0x10FFFF &&
             !(character >= 0xD800 && character <= 0xDFFF);
    out[used++] = static_cast<char>(formed ? NameByte(character) : kNameStandIn);
    at += formed ? length : 1;
  }
  return used;
}

std::size_t Cp866ToUtf8(std::string_view cp866, GlyphProfile profile, char* out) {
  std::size_t used = 0;
  // Outside Terminal no pair counts as a break, so both bytes go through Glyph: JudgeLine shows CR
  // as U+240D.
  WalkConsoleText(
      cp866, [profile](std::size_t) { return profile == GlyphProfile::Terminal; },
      [&] {
        out[used++] = '\r';
        out[used++] = '\n';
      },
      [&](unsigned char byte) { used += EncodeUtf8(Glyph(byte, profile), out + used); });
  return used;
}

}  // namespace platform
