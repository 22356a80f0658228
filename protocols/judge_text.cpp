#include "protocols/judge_text.h"

#include "platform/console_encoding.h"
#include "platform/glyph_policy.h"

namespace protocols {
char32_t JudgeGlyph(unsigned char byte) { return platform::Glyph(byte, platform::GlyphProfile::JudgeLine); }

void AppendJudgeText(JudgeLine& line, std::string_view cp866, std::size_t maxCharacters) {
  for (std::size_t i = 0; i < cp866.size() && line.characters < maxCharacters; ++i) {
    const bool lineBreak = platform::LineBreakAt(cp866, i);
    const char32_t glyph = lineBreak ? U' ' : JudgeGlyph(static_cast<unsigned char>(cp866[i]));
    char utf8[3];
    const std::size_t count = platform::EncodeUtf8(glyph, utf8);
    if (line.size + count > kJudgeLineCapacity) return;
    for (std::size_t k = 0; k < count; ++k) line.bytes[line.size + k] = utf8[k];
    line.size += count;
    ++line.characters;
    if (lineBreak) ++i;
  }
}

}  // namespace protocols
