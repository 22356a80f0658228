#pragma once
// The one policy for showing a code page 866 byte to a person: one table of the glyphs a PC
// text screen gives the 256 bytes, and the few profiles that depart from it where a reader
// needs something else. It sits in platform/ because the lowest code that shows text is
// here (the console, and the Windows command line, which turns the names a person typed back
// into the bytes the checker shows); the judge front ends, the pictures and the message
// encoder (checklib/cp866.h) sit above it and take their glyphs from here. Header only and
// constexpr, so that the message encoder can read it at compile time; talks to nothing.
//
// Profiles:
// - Terminal: a person at a terminal or a console window. Every byte is its screen glyph,
//   the control bytes included (BEL a bullet, BS an inverse bullet, a CR a note), so nothing
//   taken from a file or a name acts on the terminal; only the checker's own line break, the
//   pair CR LF (LineBreakAt), stays a line break. 0x7F is the house (⌂), 0xFF the no-break
//   space, as on the screen.
// - Captured: the console line when standard error is no terminal (a judging system keeps
//   the bytes). As Terminal, but BEL, BS, LF and CR stay themselves, as they always have.
// - JudgeLine: the one-line UTF-8 message of a judging system. Control bytes (0-31, 127)
//   are the Unicode control pictures (U+2400 + byte, 127 U+2421 ␡); 0xFF is the visible
//   blank U+2423 (␣); the three glyphs CMS refuses (0xF8 °, 0xFA ·, 0xFD ¤) get look-alikes
//   outside U+0080-U+00BF.
// - Xml: text in an SVG or HTML picture. As JudgeLine, but 0xF8, 0xFA and 0xFD keep their
//   screen glyphs (nothing refuses them there); the escaping of XML's five reserved
//   characters is the writer's business.
#include <cstddef>
#include <string_view>

namespace platform {

enum class GlyphProfile { Terminal, Captured, JudgeLine, Xml };

namespace detail {

inline constexpr std::size_t kProfiles = 4;

// Code page 866 as a PC text screen shows it: the control bytes as their glyphs.
inline constexpr char16_t kScreen[256] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  // 20
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  // 28
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  // 38
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  // 40
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  // 48
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  // 50
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,  // 58
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  // 60
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  // 68
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  // 70
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,  // 78
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 80
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 88
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 90
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 98
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // A0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // E0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // E8
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,  // F8
};

// A run of bytes that some profiles show otherwise than the screen: `first` becomes
// `glyph`, the next bytes of the run the next code points. A glyph equal to its byte keeps
// the byte's control meaning.
struct Departure {
  unsigned char first;
  unsigned char last;
  char16_t glyph;
  bool in[kProfiles];  // Terminal, Captured, JudgeLine, Xml
};

inline constexpr Departure kDepartures[] = {
    // first last  glyph     Terminal Captured JudgeLine Xml
    {0x07, 0x08, 0x0007, {false, true, false, false}},  // BEL, BS: kept in what is captured
    {0x0A, 0x0A, 0x000A, {false, true, false, false}},  // LF, CR: likewise
    {0x0D, 0x0D, 0x000D, {false, true, false, false}},
    {0x00, 0x1F, 0x2400, {false, false, true, true}},   // the control pictures
    {0x7F, 0x7F, 0x2421, {false, false, true, true}},   // ␡
    {0xFF, 0xFF, 0x2423, {false, false, true, true}},   // ␣: a visible blank
    {0xF8, 0xF8, 0x02DA, {false, false, true, false}},  // degree sign -> ring above
    {0xFA, 0xFA, 0x22C5, {false, false, true, false}},  // middle dot -> dot operator
    {0xFD, 0xFD, 0x263C, {false, false, true, false}},  // currency sign -> sun with rays
};

struct Tables {
  char16_t glyph[kProfiles][256];
};

// The first row that names a byte for a profile decides it.
constexpr Tables MakeTables() {
  Tables tables{};
  for (std::size_t profile = 0; profile < kProfiles; ++profile) {
    bool decided[256] = {};
    for (unsigned byte = 0; byte < 256; ++byte) tables.glyph[profile][byte] = kScreen[byte];
    for (const Departure& departure : kDepartures) {
      if (!departure.in[profile]) continue;
      for (unsigned byte = departure.first; byte <= departure.last; ++byte) {
        if (decided[byte]) continue;
        decided[byte] = true;
        tables.glyph[profile][byte] = static_cast<char16_t>(departure.glyph + (byte - departure.first));
      }
    }
  }
  return tables;
}

inline constexpr Tables kTables = MakeTables();

}  // namespace detail

// The character `byte` is shown as in `profile`; a glyph equal to a control byte (BEL, BS,
// LF and CR when captured) means the byte keeps its control meaning.
constexpr char32_t Glyph(unsigned char byte, GlyphProfile profile) {
  return detail::kTables.glyph[static_cast<std::size_t>(profile)][byte];
}

// The checker's own line break, CR LF, starts at `at`: the one pair of bytes that the
// Terminal profile lets through as controls (the judge line shows it as one blank).
constexpr bool LineBreakAt(std::string_view text, std::size_t at) {
  return at + 1 < text.size() && text[at] == '\r' && text[at + 1] == '\n';
}

// The one walk of code page 866 text as a console sends it out: `lineEnd()` once for each
// CR LF pair that breaks the line (LineBreakAt, where `breaks(at)` says the pair at `at` is
// the checker's own: a pair a shown name holds is not), both bytes taken by it; `each(byte)`
// for every other byte, in order.
template <typename Breaks, typename LineEnd, typename Each>
constexpr void WalkConsoleText(std::string_view cp866, Breaks breaks, LineEnd lineEnd, Each each) {
  for (std::size_t at = 0; at < cp866.size(); ++at) {
    if (LineBreakAt(cp866, at) && breaks(at)) {
      lineEnd();
      ++at;
      continue;
    }
    each(static_cast<unsigned char>(cp866[at]));
  }
}

// What a name shows for a character it holds that code page 866 has no glyph for (a letter
// of another script, an emoji, a byte that is no character of the name's encoding): the
// black square, 0xFE. No letter, digit or punctuation of a name looks like it, and a '?'
// would read as part of the name.
inline constexpr unsigned char kNameStandIn = 0xFE;

// The printable byte (0x20 to `last`, 0x7F excluded) whose screen glyph is `glyph`; 0 if
// none. The way back from a character to code page 866: a name typed on Windows, a
// message's letter, a glyph for a byte-for-byte terminal.
constexpr unsigned char ScreenByte(char32_t glyph, unsigned char last = 0xFF) {
  for (unsigned byte = 0x20; byte <= last; ++byte)
    if (byte != 0x7F && detail::kScreen[byte] == glyph) return static_cast<unsigned char>(byte);
  return 0;
}

}  // namespace platform
