// Every message's bytes against iconv's conversion of the same source text, and the
// console's own code page 866 table against iconv's.
#include <gtest/gtest.h>

#include <string>

#include "checker/messages.h"
#include "harness/cp866_reference.h"
#include "library/messages.h"
#include "platform/console_encoding.h"
#include "protocols/messages.h"

namespace {

using testing_support::Cp866ToUtf8;
using testing_support::Utf8ToCp866;

void ExpectMatchesIconv(const checklib::MessageEntry& message) {
  const std::string source(reinterpret_cast<const char*>(message.source.data()), message.source.size());
  SCOPED_TRACE(source);
  EXPECT_EQ(std::string(message.bytes), Utf8ToCp866(message.source));
}

TEST(MessageBytes, LibraryMessagesAreCodePage866) {
  for (const auto& message : checklib::messages::kAll) ExpectMatchesIconv(message);
}

TEST(MessageBytes, CheckerMessagesAreCodePage866) {
  for (const auto& message : cuts::messages::kAll) ExpectMatchesIconv(message);
}

TEST(MessageBytes, ProtocolMessagesAreCodePage866) {
  for (const auto& message : protocols::messages::kAll) ExpectMatchesIconv(message);
}

TEST(MessageBytes, CompileTimeConversionCoversTheWholeAlphabet) {
  constexpr auto alphabet = checklib::Cp866(u8"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя");
  EXPECT_EQ(std::string(alphabet.View()), Utf8ToCp866(alphabet.Source()));
}

TEST(ConsoleEncoding, UpperHalfMatchesIconv) {
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    const std::string raw(1, static_cast<char>(byte));
    char utf8[4];
    const std::size_t size = platform::Cp866ToUtf8(raw, utf8);
    EXPECT_EQ(std::string(utf8, size), Cp866ToUtf8(raw)) << "byte " << byte;
  }
}

// The table that stands in for iconv where the C library has no CP866 module.
TEST(ConsoleEncoding, RecordedCp866TableMatchesTheSystems) {
  if (!testing_support::SystemHasCp866()) GTEST_SKIP() << "the C library has no code page 866 here to hold the table against";
  for (int byte = 0; byte <= 0xFF; ++byte) {
    const std::string raw(1, static_cast<char>(byte));
    EXPECT_EQ(testing_support::Cp866ToUtf8ByTable(raw), Cp866ToUtf8(raw)) << "byte " << byte;
  }
}

TEST(ConsoleEncoding, OnlyBellBackspaceLineFeedAndReturnStayControls) {
  for (int byte = 0; byte < 0x80; ++byte) {
    const char32_t glyph = platform::Cp866Glyph(static_cast<unsigned char>(byte));
    const bool control = byte == 7 || byte == 8 || byte == 10 || byte == 13;
    if (control) {
      EXPECT_EQ(glyph, static_cast<char32_t>(byte));
    } else {
      EXPECT_TRUE(glyph >= 0x20 && glyph != 0x7F) << "byte " << byte << " would reach the terminal as a control";
    }
    if (byte >= 0x20 && byte < 0x7F) {
      EXPECT_EQ(glyph, static_cast<char32_t>(byte));
    }
  }
}

// Byte for byte onto a terminal: under the C locale and CP866 only the control bytes
// change; where the charset is unknown only printable ASCII goes out as itself.
TEST(ConsoleEncoding, TerminalBytes) {
  using platform::ByteRendering;
  const struct {
    unsigned char byte, cp866Screen, asciiOnly;
  } cases[] = {{0, ' ', ' '},       {7, 7, 7},          {8, 8, 8},          {10, 10, 10},     {13, 13, 13},
               {1, '?', '?'},       {9, '?', '?'},      {12, '?', '?'},     {27, '?', '?'},   {31, '?', '?'},
               {127, '?', '?'},     {' ', ' ', ' '},    {'~', '~', '~'},    {0x80, 0x80, '?'}, {0x9B, 0x9B, '?'},
               {0xF9, 0xF9, '?'},   {0xFF, 0xFF, '?'}};
  for (const auto& c : cases) {
    EXPECT_EQ(platform::TerminalByte(c.byte, ByteRendering::Cp866Screen), c.cp866Screen) << int{c.byte};
    EXPECT_EQ(platform::TerminalByte(c.byte, ByteRendering::AsciiOnly), c.asciiOnly) << int{c.byte};
  }
  for (int byte = 0; byte < 256; ++byte) {
    for (const ByteRendering rendering : {ByteRendering::Cp866Screen, ByteRendering::AsciiOnly}) {
      const unsigned char shown = platform::TerminalByte(static_cast<unsigned char>(byte), rendering);
      const bool keptControl = shown == 7 || shown == 8 || shown == 10 || shown == 13;
      EXPECT_TRUE((shown >= 0x20 && shown != 0x7F) || (keptControl && shown == byte)) << "byte " << byte;
    }
  }
}

}  // namespace
