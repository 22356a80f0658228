// The console's own code set tables against the C library's converter they replace: every
// code page 866 byte, in both profiles a console uses, as iconv writes its glyph into CP1251
// and KOI8-R with transliteration under that very locale; and every byte of those sets read
// back as the character iconv gives it. Then a name typed as UTF-8 as its code page 866
// form, malformed sequences included.
#include <gtest/gtest.h>
#include <iconv.h>

#include <clocale>
#include <string>

#include "platform/console_code_sets.h"
#include "platform/console_encoding.h"

namespace {

using platform::GlyphProfile;
using platform::SingleByteSet;

// What iconv writes for `utf8` in `target`, or "<fails>".
std::string Iconv(const std::string& utf8, const std::string& target, const std::string& source = "UTF-8") {
  const iconv_t converter = iconv_open(target.c_str(), source.c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) return "<no converter>";
  std::string in = utf8;
  char out[64];
  char* next = in.data();
  std::size_t left = in.size();
  char* written = out;
  std::size_t room = sizeof out;
  const std::size_t result = iconv(converter, &next, &left, &written, &room);
  iconv_close(converter);
  return result == static_cast<std::size_t>(-1) ? "<fails>" : std::string(out, written);
}

struct Set {
  const char* locale;
  const char* charset;
  SingleByteSet set;
  friend void PrintTo(const Set& set, std::ostream* out) { *out << set.charset; }
};
constexpr Set kSets[] = {{"ru_RU.CP1251", "CP1251", SingleByteSet::Cp1251},
                         {"ru_RU.KOI8-R", "KOI8-R", SingleByteSet::Koi8r}};

class CodeSetTable : public ::testing::TestWithParam<Set> {
 protected:
  void SetUp() override {
    if (std::setlocale(LC_CTYPE, GetParam().locale) == nullptr)
      GTEST_SKIP() << "locale " << GetParam().locale << " is not installed; the transliteration is the locale's";
    const iconv_t converter = iconv_open(GetParam().charset, "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
      GTEST_SKIP() << "this C library cannot load its " << GetParam().charset << " module (a cross C library run "
                   << "under qemu-user brings none): nothing to hold the table against";
    iconv_close(converter);
  }
  void TearDown() override { std::setlocale(LC_CTYPE, "C"); }
};

TEST_P(CodeSetTable, WritesEveryByteAsIconvDoes) {
  const Set& set = GetParam();
  for (const GlyphProfile profile : {GlyphProfile::Terminal, GlyphProfile::Captured}) {
    for (unsigned byte = 0; byte < 256; ++byte) {
      SCOPED_TRACE(testing::Message() << "profile " << static_cast<int>(profile) << ", byte " << byte);
      const char cp866 = static_cast<char>(byte);
      char utf8[3];
      const std::size_t length = platform::Cp866ToUtf8(std::string_view(&cp866, 1), profile, utf8);
      char shown[3];
      const std::size_t count = platform::Cp866ToCodeSet(std::string_view(&cp866, 1), profile, set.set, shown);
      EXPECT_EQ(std::string(shown, count), Iconv(std::string(utf8, length), std::string(set.charset) + "//TRANSLIT"));
    }
  }
}

TEST_P(CodeSetTable, ReadsEveryByteAsIconvDoes) {
  const Set& set = GetParam();
  // From 1: a name never holds byte 0, which the table gives as 0, "no character".
  for (unsigned byte = 1; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    const std::string fromIconv = Iconv(std::string(1, static_cast<char>(byte)), "UTF-8", set.charset);
    const char32_t character = platform::CodeSetCharacter(set.set, static_cast<unsigned char>(byte));
    char utf8[3];
    const std::string ours = character == 0 ? "<fails>" : std::string(utf8, platform::EncodeUtf8(character, utf8));
    EXPECT_EQ(ours, fromIconv);
  }
}

// The checker's own line break stays one where a terminal shows the text; captured, it is
// two bytes like any other.
TEST_P(CodeSetTable, KeepsTheLineBreakOnATerminal) {
  char shown[6];
  EXPECT_EQ(std::string(shown, platform::Cp866ToCodeSet("\r\n", GlyphProfile::Terminal, GetParam().set, shown)),
            "\r\n");
  EXPECT_EQ(std::string(shown, platform::Cp866ToCodeSet("\r", GlyphProfile::Terminal, GetParam().set, shown)), "?");
}

INSTANTIATE_TEST_SUITE_P(Sets, CodeSetTable, ::testing::ValuesIn(kSets),
                         [](const auto& info) { return std::string(info.param.charset == std::string("CP1251") ? "Cp1251" : "Koi8r"); });

TEST(NameFromUtf8, IsCodePage866WithAStandInForWhatHasNoGlyph) {
  const struct {
    std::string utf8;
    std::string cp866;
  } cases[] = {
      {"plain.txt", "plain.txt"},
      {"\xd1\x82\xd0\xb5\xd1\x81\xd1\x82 \xd0\x81", "\xe2\xa5\xe1\xe2 \xf0"},  // тест Ё
      {"\xc2\xb0\xe2\x96\x92", "\xf8\xb1"},                                    // °▒: screen glyphs
      {"in\r\n.txt\x01", "in\r\n.txt\x01"},                                    // controls stay bytes
      {"\xe2\x98\xba", "\xfe"},                                                // ☺: a control's glyph
      {"\xf0\x9f\x98\x80!", "\xfe!"},                                          // outside the basic plane
      {"\xc0\xaf", "\xfe\xfe"},                                                // overlong
      {"\xed\xa0\x80", "\xfe\xfe\xfe"},                                        // a surrogate
      {"\xd0", "\xfe"},                                                        // cut short
      {"\xd0x", "\xfex"},
      {"\xff\xfe", "\xfe\xfe"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.utf8));
    char out[32];
    EXPECT_EQ(std::string(out, platform::Utf8NameToCp866(c.utf8, out, sizeof out)), c.cp866);
  }
  char out[2];
  EXPECT_EQ(std::string(out, platform::Utf8NameToCp866("\xd1\x82\xd0\xb5\xd1\x81", out, sizeof out)), "\xe2\xa5");
}

}  // namespace
