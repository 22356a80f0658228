// The message text judging systems show: every byte value visible and accepted by CMS,
// the Russian texts as on the console, one line.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "harness/cp866_reference.h"
#include "library/internal/messages.h"
#include "protocols/judge_text.h"
#include "casekit/judge_rules.h"

namespace {

using protocols::AppendJudgeText;
using protocols::JudgeGlyph;
using protocols::JudgeLine;
using testing_support::CmsRefuses;
using testing_support::DecodeUtf8;

// Starts from an empty line on each call, so one rendering never uses up another's byte budget.
// The result is UTF-8.
std::string Render(std::string_view cp866, const protocols::LineLimit& limit = protocols::kWholeLine) {
  JudgeLine line{};
  AppendJudgeText(line, cp866, limit);
  return std::string(line.View());
}

std::string AllBytes() {
  std::string bytes;
  // The counter is an int because an unsigned char would wrap at 255 and never end the loop.
  for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
  return bytes;
}

TEST(JudgeText, EveryByteIsAVisibleCharacterThatCmsAccepts) {
  std::set<char32_t> seen;
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t glyph = JudgeGlyph(static_cast<unsigned char>(byte));
    SCOPED_TRACE("byte " + std::to_string(byte));
    EXPECT_FALSE(CmsRefuses(glyph));
    EXPECT_TRUE(glyph > 0x20 || byte == 0x20) << "invisible or a control";
    // insert reports false for a glyph already seen, so this demands a distinct glyph for each of
    // the 256 bytes.
    EXPECT_TRUE(seen.insert(glyph).second) << "looks like another byte";
  }
}

TEST(JudgeText, AllByteValuesInOneTextMakeOneAcceptedLine) {
  const std::u32string shown = DecodeUtf8(Render(AllBytes()));
  // One character for each byte: in ascending order CR is followed by byte 14, so no CR LF pair is
  // there to be merged into one space.
  EXPECT_EQ(shown.size(), 256u);
  for (const char32_t character : shown)
    EXPECT_FALSE(CmsRefuses(character)) << "U+" << std::hex << static_cast<unsigned>(character);
}

TEST(JudgeText, LettersAsciiAndBoxDrawingReadAsIconvShowsThem) {
  for (int byte = 0x20; byte < 256; ++byte) {
    const std::u32string reference = DecodeUtf8(testing_support::Cp866ToUtf8(std::string(1, static_cast<char>(byte))));
    ASSERT_EQ(reference.size(), 1u);
    // Byte 0x7F and the characters CMS refuses are shown by a substitute, so they have no
    // counterpart in iconv's table to be compared with.
    if (reference[0] == 0x7F || CmsRefuses(reference[0])) continue;  // the stand-ins
    EXPECT_EQ(JudgeGlyph(static_cast<unsigned char>(byte)), reference[0]) << "byte " << byte;
  }
}

TEST(JudgeText, RussianMessagesReadAsWritten) {
  for (const auto& message : checklib::messages::kAll) {
    const std::string source(reinterpret_cast<const char*>(message.source.data()), message.source.size());
    EXPECT_EQ(Render(message.bytes), source);
  }
}

TEST(JudgeText, LineBreaksAndControls) {
  // Only CR followed by LF is a line break and becomes one space; either of them alone, or in the
  // reverse order, is shown as its symbol. The string with the zero byte gives its length, 7, or
  // it would end before its first character.
  const struct {
    std::string cp866;
    std::string shown;
  } cases[] = {
      {testing_support::Utf8ToCp866("параметрами:\r\nchecker-kattis <input>"), "параметрами: checker-kattis <input>"},
      {"a\rb", "a␍b"},
      {"a\nb", "a␊b"},
      {"a\n\rb", "a␊␍b"},
      {"a\r", "a␍"},
      {std::string("\0\x1b[31m\x7f", 7), "␀␛[31m␡"},
      {"\xf8\xfa\xfd\xff", "˚⋅☼␣"},
  };
  for (const auto& c : cases) EXPECT_EQ(Render(c.cp866), c.shown) << c.shown;
}

// The limit counts the bytes the judge stores, an escaped byte as its escape, and cuts
// before a character that would not fit whole; appended parts share one budget.
TEST(JudgeText, LimitCountsStoredBytesAndCutsBetweenCharacters) {
  // What a character costs in the judge's store, not in the line itself: "a&" takes 1 + 5 = 6
  // bytes of the limit, so a limit of 5 leaves just "a". A Russian letter costs its two UTF-8
  // bytes, so 7 bytes hold three letters and one byte stays unused.
  static constexpr protocols::StoredAs kEscapes[] = {{'&', 5}, {'\\', 2}};
  const auto limit = [&](std::size_t bytes) { return protocols::LineLimit{bytes, kEscapes}; };
  const std::string russian = testing_support::Utf8ToCp866("Отрезки");
  const struct {
    std::string cp866;
    std::size_t bytes;
    std::string shown;
  } cases[] = {
      {russian, 6, "Отр"},  {russian, 7, "Отр"},   {russian, 5, "От"},
      {"a&b", 5, "a"},      {"a&b", 6, "a&"},      {"a\\b", 3, "a\\"},
      {"a\\b", 2, "a"},     {"\xff", 2, ""},       {"\xff", 3, "␣"},  // U+2423: three bytes
  };
  for (const auto& c : cases) EXPECT_EQ(Render(c.cp866, limit(c.bytes)), c.shown) << c.shown << " in " << c.bytes;
  JudgeLine line{};
  AppendJudgeText(line, "a&", limit(10));
  AppendJudgeText(line, russian, limit(10));
  // The first part uses 6 of the 10 bytes and leaves room for two letters of the second. The text
  // is then 6 bytes long, while stored counts 10 and characters 4.
  EXPECT_EQ(std::string(line.View()), "a&От");
  EXPECT_EQ(line.stored, 10u);
  EXPECT_EQ(line.characters, 4u);
}

}  // namespace
