#include "protocols/judge_text.h"

#include "platform/console_encoding.h"

namespace protocols {
namespace {

struct StandIn {
  unsigned char byte;
  char32_t glyph;
};

// The PC glyphs that a message line may not hold, and what is shown instead.
constexpr StandIn kStandIns[] = {
    {0x7F, 0x2421},  // DEL: the control picture for delete
    {0xF8, 0x02DA},  // degree sign -> ring above
    {0xFA, 0x22C5},  // middle dot -> dot operator
    {0xFD, 0x263C},  // currency sign -> sun with rays
    {0xFF, 0x2423},  // no-break space -> open box, the visible blank
};

constexpr unsigned char kFirstPrintable = 0x20;
constexpr char32_t kControlPictures = 0x2400;

}  // namespace

char32_t JudgeGlyph(unsigned char byte) {
  if (byte < kFirstPrintable) return kControlPictures + byte;
  for (const StandIn& standIn : kStandIns)
    if (standIn.byte == byte) return standIn.glyph;
  return platform::Cp866Glyph(byte);
}

void AppendJudgeText(JudgeLine& line, std::string_view cp866, std::size_t maxCharacters) {
  for (std::size_t i = 0; i < cp866.size() && line.characters < maxCharacters; ++i) {
    const bool lineBreak = cp866[i] == '\r' && i + 1 < cp866.size() && cp866[i + 1] == '\n';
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
