#pragma once
// Code page 866 texts as the one-line UTF-8 message a judging system shows to a person.
//
// The glyphs are the glyph policy's JudgeLine profile (platform/glyph_policy.h): the Russian
// letters, ASCII and the PC's box-drawing glyphs read as on the console; every byte that a
// file can carry into a message becomes a visible character that every judging system here
// accepts in a message line: control bytes (0-31, 127) become the Unicode control pictures
// (NUL is U+2400), and the four PC glyphs that CMS refuses (0xF8, 0xFA, 0xFD, 0xFF: degree
// sign, middle dot, currency sign, no-break space) get look-alikes outside U+0000-U+00BF.
// A CR LF pair, the library's own line break, becomes one blank, so the message stays one
// line. No two bytes look alike. Pure; allocates nothing.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

namespace protocols {

// The character a single byte is shown as; never a control, never in U+007F-U+00BF.
char32_t JudgeGlyph(unsigned char byte);

// Room for any text of the library (two 255-byte texts and a separator) in UTF-8.
inline constexpr std::size_t kJudgeLineCapacity = 3 * 512;

// A byte the judge stores as several (an HTML entity, an added backslash).
struct StoredAs {
  char byte;
  std::uint8_t bytes;
};

// How long a line may be in the bytes the judge stores: each byte of the UTF-8 line counts
// one, but the bytes listed count as many as the judge turns them into.
struct LineLimit {
  std::size_t bytes;
  std::span<const StoredAs> escapes;
};

inline constexpr LineLimit kWholeLine{std::numeric_limits<std::size_t>::max(), {}};

struct JudgeLine {
  char bytes[kJudgeLineCapacity];
  std::size_t size;
  std::size_t characters;
  std::size_t stored;  // the bytes the judge stores for it, by the limit appended under

  std::string_view View() const { return {bytes, size}; }
};

// Appends the UTF-8 form of `cp866` to `line`, stopping before the first character that
// would pass the limit's stored bytes or the capacity: the line never ends inside a
// character, neither as written nor as the judge stores it.
void AppendJudgeText(JudgeLine& line, std::string_view cp866, const LineLimit& limit = kWholeLine);

}  // namespace protocols
