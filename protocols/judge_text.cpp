/*
 * Turns code page 866 bytes into UTF-8 one character at a time, counting both the bytes written
 * and the bytes the judge will store.
 */
#include "protocols/judge_text.h"

#include "platform/console_encoding.h"
#include "platform/glyph_policy.h"

namespace protocols {
char32_t JudgeGlyph(unsigned char byte) { return platform::Glyph(byte, platform::GlyphProfile::JudgeLine); }

namespace {

std::size_t StoredBytes(const char* utf8, std::size_t count, const LineLimit& limit) {
  std::size_t stored = 0;
  for (std::size_t k = 0; k < count; ++k) {
    // With '&' listed as 5 bytes, "a&" counts 1 + 5 = 6.
    std::size_t bytes = 1;
    for (const StoredAs& escape : limit.escapes)
      if (escape.byte == utf8[k]) bytes = escape.bytes;
    stored += bytes;
  }
  return stored;
}

}  // namespace

void AppendJudgeText(JudgeLine& line, std::string_view cp866, const LineLimit& limit) {
  for (std::size_t i = 0; i < cp866.size(); ++i) {
    const bool lineBreak = platform::LineBreakAt(cp866, i);
    const char32_t glyph = lineBreak ? U' ' : JudgeGlyph(static_cast<unsigned char>(cp866[i]));
    char utf8[3];
    const std::size_t count = platform::EncodeUtf8(glyph, utf8);
    const std::size_t stored = StoredBytes(utf8, count, limit);
    // Subtracting keeps the largest limit from overflowing, but needs line.stored within
    // limit.bytes on entry.
    if (line.size + count > kJudgeLineCapacity || stored > limit.bytes - line.stored) return;
    for (std::size_t k = 0; k < count; ++k) line.bytes[line.size + k] = utf8[k];
    line.size += count;
    line.stored += stored;
    ++line.characters;
    // Steps over the LF, already covered by the pair's blank.
    if (lineBreak) ++i;
  }
}

}  // namespace protocols
