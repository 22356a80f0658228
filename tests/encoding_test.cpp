// Every message's bytes against iconv's conversion of the same source text, the glyph
// policy's code page 866 table against iconv's, and the policy's profiles where they differ.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "checker/messages.h"
#include "examples/compare-reals/messages.h"
#include "examples/compare-reals/problem/checker/messages.h"
#include "harness/cp866_reference.h"
#include "library/internal/messages.h"
#include "picture/inset_messages.h"
#include "picture/messages.h"
#include "platform/console_encoding.h"
#include "platform/console_name_breaks.h"
#include "platform/glyph_policy.h"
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
  for (const auto& message : checker::messages::kAll) ExpectMatchesIconv(message);
}

TEST(MessageBytes, ProtocolMessagesAreCodePage866) {
  for (const auto& message : protocols::messages::kAll) ExpectMatchesIconv(message);
}

TEST(MessageBytes, AverageCheckerMessagesAreCodePage866) {
  for (const auto& message : average::messages::kAll) ExpectMatchesIconv(message);
}

namespace picture_texts = picture::messages;
constexpr std::size_t kPictureTexts = std::size(picture_texts::tools::kAll) + std::size(picture_texts::nouns::kAll) +
                                      std::size(picture_texts::notes::kAll) + std::size(picture_texts::legend::kAll) +
                                      std::size(picture_texts::labels::kAll) + std::size(picture_texts::report::kAll);

TEST(MessageBytes, PictureMessagesAreCodePage866) {
  const auto walk = [](const auto& list) {
    for (const auto& message : list) ExpectMatchesIconv(message);
  };
  walk(picture_texts::tools::kAll);
  walk(picture_texts::nouns::kAll);
  walk(picture_texts::notes::kAll);
  walk(picture_texts::legend::kAll);
  walk(picture_texts::labels::kAll);
  walk(picture_texts::report::kAll);
}

TEST(MessageBytes, PictureInsetMessagesAreCodePage866) {
  for (const auto& message : picture::messages::inset::kAll) ExpectMatchesIconv(message);
}

// The lists are made from the declarations; a text declared any other way (a row added as
// before, by hand) would be in none of them and escape every check above.
TEST(MessageBytes, EveryTextOfAListedHeaderIsDeclaredIntoItsList) {
  const struct {
    const char* header;
    std::size_t listed;
  } headers[] = {{"library/internal/messages.h", std::size(checklib::messages::kAll)},
                 {"checker/messages.h", std::size(checker::messages::kAll)},
                 {"protocols/messages.h", std::size(protocols::messages::kAll)},
                 {"examples/compare-reals/messages.h", std::size(compare_reals::messages::kAll)},
                 {"examples/compare-reals/problem/checker/messages.h", std::size(average::messages::kAll)},
                 {"picture/messages.h", kPictureTexts},
                 {"picture/inset_messages.h", std::size(picture::messages::inset::kAll)}};
  for (const auto& h : headers) {
    SCOPED_TRACE(h.header);
    std::ifstream file(std::string(SOURCE_DIR) + "/" + h.header);
    ASSERT_TRUE(file) << "cannot read the header";
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const std::regex declaration(R"(\b(Say|Cp866)\(\s*u8")");
    const std::regex listed(R"(CHECKLIB_TEXT\(\s*k\w+\s*,\s*(checklib::)?(Say|Cp866)\(\s*u8")");
    const auto count = [&text](const std::regex& pattern) {
      return static_cast<std::size_t>(std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()));
    };
    EXPECT_EQ(count(declaration), count(listed)) << "a text is declared outside CHECKLIB_TEXT";
    EXPECT_EQ(count(listed), h.listed);
  }
}

// The pictures' texts once stood in the files that show them, in no list: every source of the
// pictures declares each of its texts into a list.
TEST(MessageBytes, NoPictureSourceDeclaresATextOutsideAList) {
  const std::regex declaration(R"(\b(Say|Cp866)\(\s*u8")");
  const std::regex listed(R"(CHECKLIB_TEXT\(\s*k\w+\s*,\s*(checklib::)?(Say|Cp866)\(\s*u8")");
  std::size_t sources = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(SOURCE_DIR) + "/picture")) {
    std::ifstream file(entry.path());
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const auto count = [&text](const std::regex& pattern) {
      return std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator());
    };
    EXPECT_EQ(count(declaration), count(listed)) << entry.path() << " declares a text outside CHECKLIB_TEXT";
    ++sources;
  }
  EXPECT_GT(sources, 10u);
}

// The strict reader's texts are library texts like the others (they were once left out).
TEST(MessageBytes, TheLibraryListHoldsTheStrictReadersTexts) {
  const auto listed = [](std::string_view bytes) {
    for (const auto& message : checklib::messages::kAll)
      if (message.bytes.data() == bytes.data()) return true;
    return false;
  };
  namespace m = checklib::messages;
  const checklib::Said strict[] = {m::kStrictLine, m::kStrictExpected, m::kStrictFound, m::kStrictInteger,
                                   m::kStrictByte, m::kStrictTabFound};
  for (const checklib::Said& text : strict) EXPECT_TRUE(listed(text.russian)) << text.english;
}

TEST(MessageBytes, CompileTimeConversionCoversTheWholeAlphabet) {
  constexpr auto alphabet = checklib::Cp866(u8"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя");
  EXPECT_EQ(std::string(alphabet.View()), Utf8ToCp866(alphabet.Source()));
}

TEST(ConsoleEncoding, UpperHalfMatchesIconv) {
  for (const auto profile : {platform::GlyphProfile::Terminal, platform::GlyphProfile::Captured}) {
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
      const std::string raw(1, static_cast<char>(byte));
      char utf8[4];
      const std::size_t size = platform::Cp866ToUtf8(raw, profile, utf8);
      EXPECT_EQ(std::string(utf8, size), Cp866ToUtf8(raw)) << "byte " << byte;
    }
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

// What each profile shows for the bytes where the profiles part; every other byte is its
// PC screen glyph in every profile (the printable ASCII as itself).
TEST(GlyphPolicy, EachProfileHasOneAnswerForEveryByte) {
  using platform::GlyphProfile;
  const struct {
    unsigned char byte;
    char32_t terminal, captured, judgeLine, xml;
  } cases[] = {
      // byte  Terminal  Captured  JudgeLine  Xml
      {0x00, U' ',    U' ',    U'\u2400', U'\u2400'},  // NUL: a blank on the screen
      {0x03, U'\u2665', U'\u2665', U'\u2403', U'\u2403'},
      {0x07, U'\u2022', 0x07,     U'\u2407', U'\u2407'},  // BEL: a bullet, never a beep on a terminal
      {0x08, U'\u25D8', 0x08,     U'\u2408', U'\u2408'},  // BS: never a step back on a terminal
      {0x0A, U'\u25D9', 0x0A,     U'\u240A', U'\u240A'},  // LF, CR: on a terminal only the pair CR LF breaks
      {0x0D, U'\u266A', 0x0D,     U'\u240D', U'\u240D'},  // the line (see below)
      {0x1B, U'\u2190', U'\u2190', U'\u241B', U'\u241B'},  // ESC: no terminal sequence
      {0x7F, U'\u2302', U'\u2302', U'\u2421', U'\u2421'},  // DEL: a control like the others where they are pictures
      {0xF8, U'\u00B0', U'\u00B0', U'\u02DA', U'\u00B0'},  // CMS refuses U+0080-U+00BF in a message only
      {0xFA, U'\u00B7', U'\u00B7', U'\u22C5', U'\u00B7'},
      {0xFD, U'\u00A4', U'\u00A4', U'\u263C', U'\u00A4'},
      {0xFF, U'\u00A0', U'\u00A0', U'\u2423', U'\u2423'},  // NBSP: a visible blank where no screen shows it
      {'A',  U'A',    U'A',    U'A',     U'A'},
      {0x80, U'\u0410', U'\u0410', U'\u0410', U'\u0410'},
      {0xB0, U'\u2591', U'\u2591', U'\u2591', U'\u2591'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("byte " + std::to_string(c.byte));
    EXPECT_EQ(platform::Glyph(c.byte, GlyphProfile::Terminal), c.terminal);
    EXPECT_EQ(platform::Glyph(c.byte, GlyphProfile::Captured), c.captured);
    EXPECT_EQ(platform::Glyph(c.byte, GlyphProfile::JudgeLine), c.judgeLine);
    EXPECT_EQ(platform::Glyph(c.byte, GlyphProfile::Xml), c.xml);
  }
}

// No byte reaches a reader as a control but the ones a profile keeps, and no two bytes
// look alike in any profile.
TEST(GlyphPolicy, OnlyTheKeptBytesStayControls) {
  using platform::GlyphProfile;
  const struct {
    GlyphProfile profile;
    std::set<int> kept;
  } profiles[] = {{GlyphProfile::Terminal, {}},
                  {GlyphProfile::Captured, {7, 8, 10, 13}},
                  {GlyphProfile::JudgeLine, {}},
                  {GlyphProfile::Xml, {}}};
  for (const auto& p : profiles) {
    std::set<char32_t> seen;
    for (int byte = 0; byte < 256; ++byte) {
      const char32_t glyph = platform::Glyph(static_cast<unsigned char>(byte), p.profile);
      SCOPED_TRACE("profile " + std::to_string(static_cast<int>(p.profile)) + ", byte " + std::to_string(byte));
      if (p.kept.count(byte) != 0) {
        EXPECT_EQ(glyph, static_cast<char32_t>(byte));
        continue;
      }
      EXPECT_TRUE(glyph >= 0x20 && (glyph < 0x7F || glyph > 0x9F)) << "reaches the reader as a control";
      if (byte >= 0x20 && byte < 0x7F) {
        EXPECT_EQ(glyph, static_cast<char32_t>(byte));
      }
      if (byte != 0 && byte != 0x20) {
        EXPECT_TRUE(seen.insert(glyph).second) << "looks like another byte";
      }
    }
  }
}

// The checker's own line break is the one pair of controls a terminal gets; a CR or an LF
// alone (in a file's name) is its glyph there, and stays itself where the bytes are captured.
TEST(ConsoleEncoding, OnlyCrLfBreaksTheLineOnATerminal) {
  using platform::GlyphProfile;
  const struct {
    GlyphProfile profile;
    std::string shown;
  } cases[] = {{GlyphProfile::Terminal, "a\r\nb\u266Ac\u25D9d\u266A"}, {GlyphProfile::Captured, "a\r\nb\rc\nd\r"}};
  const std::string text = "a\r\nb\rc\nd\r";
  for (const auto& c : cases) {
    char utf8[3 * 16];
    EXPECT_EQ(std::string(utf8, platform::Cp866ToUtf8(text, c.profile, utf8)), c.shown);
  }
}

// A pair CR LF in the console's text is a shown name's only where the name stands around it:
// its bytes before the pair back to the name's start (or the text's start, or a separator
// of the name), and after it to the name's end (or the text's end). The checker's own line
// end after such a name, its bytes agreeing with the name's for a while, stays a line end.
TEST(ConsoleNameBreaks, APairIsANamesOnlyWhereTheNameStandsAroundIt) {
  platform::ForgetNameBreaks();
  for (const std::string_view name : {"x\r\nok  fake line", "in) \r\nz", "dir/a\r\nb", "plain"})
    platform::RememberNameBreaks(name);
  const struct {
    const char* what;
    std::string_view text;
    std::size_t at;
    bool names;
  } cases[] = {
      {"the name's pair", " (x\r\nok  fake line) \r\n", 3, true},
      {"the line end after the name", " (x\r\nok  fake line) \r\n", 21, false},
      {"the name cut where the text ends", " (x\r\nok  fa", 3, true},
      {"the text starting inside the name", "\r\nok  fake line) \r\n", 0, true},
      {"the name's bytes after the pair differ", " (x\r\nok  fakE line) \r\n", 3, false},
      {"the byte before the pair differs", " (y\r\nok  fake line) \r\n", 3, false},
      {"a line end alone", "ok \r\n", 3, false},
      {"the pair of a name ending like the line", " (in) \r\nz) \r\n", 6, true},
      {"the line end whose bytes before agree with that name's", " (in) \r\nz) \r\n", 11, false},
      {"a name's file part", " (a\r\nb) \r\n", 3, true},
      {"the line end after the file part", " (a\r\nb) \r\n", 8, false},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::NameBreakAt(c.text, c.at), c.names) << c.what;
  platform::ForgetNameBreaks();
  EXPECT_FALSE(platform::NameBreakAt(" (x\r\nok  fake line) \r\n", 3));
}

// Byte for byte onto a terminal: under the C locale and CP866 only the control bytes
// change (BEL and BS too: their glyphs have no byte there); where the charset is unknown
// only printable ASCII goes out as itself.
TEST(ConsoleEncoding, TerminalBytes) {
  using platform::ByteRendering;
  const struct {
    unsigned char byte, cp866Screen, asciiOnly;
  } cases[] = {{0, ' ', ' '},       {7, '?', '?'},      {8, '?', '?'},      {10, '?', '?'},   {13, '?', '?'},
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
      EXPECT_TRUE(shown >= 0x20 && shown != 0x7F) << "byte " << byte;
    }
  }
}

}  // namespace
