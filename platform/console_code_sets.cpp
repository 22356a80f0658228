#include "platform/console_code_sets.h"

namespace platform {
namespace {

// The upper halves of the code sets, as their published tables define them.
constexpr char16_t kUpperHalves[2][128] = {
    {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // F8
    },
    {
    0x2500, 0x2502, 0x250C, 0x2510, 0x2514, 0x2518, 0x251C, 0x2524,  // 80
    0x252C, 0x2534, 0x253C, 0x2580, 0x2584, 0x2588, 0x258C, 0x2590,  // 88
    0x2591, 0x2592, 0x2593, 0x2320, 0x25A0, 0x2219, 0x221A, 0x2248,  // 90
    0x2264, 0x2265, 0x00A0, 0x2321, 0x00B0, 0x00B2, 0x00B7, 0x00F7,  // 98
    0x2550, 0x2551, 0x2552, 0x0451, 0x2553, 0x2554, 0x2555, 0x2556,  // A0
    0x2557, 0x2558, 0x2559, 0x255A, 0x255B, 0x255C, 0x255D, 0x255E,  // A8
    0x255F, 0x2560, 0x2561, 0x0401, 0x2562, 0x2563, 0x2564, 0x2565,  // B0
    0x2566, 0x2567, 0x2568, 0x2569, 0x256A, 0x256B, 0x256C, 0x00A9,  // B8
    0x044E, 0x0430, 0x0431, 0x0446, 0x0434, 0x0435, 0x0444, 0x0433,  // C0
    0x0445, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E,  // C8
    0x043F, 0x044F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0436, 0x0432,  // D0
    0x044C, 0x044B, 0x0437, 0x0448, 0x044D, 0x0449, 0x0447, 0x044A,  // D8
    0x042E, 0x0410, 0x0411, 0x0426, 0x0414, 0x0415, 0x0424, 0x0413,  // E0
    0x0425, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E,  // E8
    0x041F, 0x042F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0416, 0x0412,  // F0
    0x042C, 0x042B, 0x0417, 0x0428, 0x042D, 0x0429, 0x0427, 0x042A,  // F8
    },
};

// Characters of the screen a code set may lack, and what stands for them there, tried in
// order: the first whose every character the set has is written. These are the stand-ins
// the C library's transliteration writes for the same characters, so that a table and the
// converter it replaces agree byte for byte (tests/console_code_sets_test.cpp).
struct StandIn {
  char16_t glyph;
  std::u16string_view choices[2];
};

constexpr StandIn kStandIns[] = {
    {0x263A, {u":)"}},        {0x263B, {u":)"}},        {0x203C, {u"!!"}},   {0x2192, {u"->"}},
    {0x2190, {u"<-"}},        {0x2194, {u"<->"}},       {0x2022, {u"o"}},    {0x2219, {u"\u2022"}},
    {0x2116, {u"No"}},        {0x040E, {u"\u0423"}},    {0x045E, {u"\u0443"}},
    {0x2502, {u"|"}},         {0x2500, {u"-"}},         {0x2524, {u"+"}},    {0x2510, {u"+"}},
    {0x2514, {u"+"}},         {0x2534, {u"+"}},         {0x252C, {u"+"}},    {0x251C, {u"+"}},
    {0x253C, {u"+"}},         {0x2518, {u"+"}},         {0x250C, {u"+"}},
};

struct Shown {
  unsigned char length;
  char bytes[3];
};

constexpr char32_t CharacterOf(SingleByteSet set, unsigned char byte) {
  return byte < 0x80 ? byte : kUpperHalves[static_cast<int>(set)][byte - 0x80];
}

// The byte of `set` for a character; -1 if it has none.
constexpr int ByteFor(SingleByteSet set, char32_t character) {
  if (character < 0x80) return static_cast<int>(character);
  for (unsigned byte = 0x80; byte < 0x100; ++byte)
    if (CharacterOf(set, static_cast<unsigned char>(byte)) == character) return static_cast<int>(byte);
  return -1;
}

constexpr bool Encode(SingleByteSet set, std::u16string_view text, Shown& shown) {
  if (text.empty() || text.size() > sizeof shown.bytes) return false;
  Shown built{};
  for (const char16_t character : text) {
    const int byte = ByteFor(set, character);
    if (byte < 0) return false;
    built.bytes[built.length++] = static_cast<char>(byte);
  }
  shown = built;
  return true;
}

constexpr Shown ShownAs(SingleByteSet set, char32_t glyph) {
  Shown shown{1, {'?'}};
  const char16_t character = static_cast<char16_t>(glyph);
  if (Encode(set, std::u16string_view(&character, 1), shown)) return shown;
  for (const StandIn& standIn : kStandIns) {
    if (standIn.glyph != glyph) continue;
    for (const std::u16string_view choice : standIn.choices)
      if (Encode(set, choice, shown)) return shown;
  }
  return shown;
}

constexpr std::size_t kProfiles = 2;  // Terminal and Captured: the console's two

struct Tables {
  Shown shown[2][kProfiles][256];
};

constexpr Tables MakeTables() {
  Tables tables{};
  for (const SingleByteSet set : {SingleByteSet::Cp1251, SingleByteSet::Koi8r})
    for (const GlyphProfile profile : {GlyphProfile::Terminal, GlyphProfile::Captured})
      for (unsigned byte = 0; byte < 256; ++byte)
        tables.shown[static_cast<int>(set)][static_cast<int>(profile)][byte] =
            ShownAs(set, Glyph(static_cast<unsigned char>(byte), profile));
  return tables;
}

constexpr Tables kTables = MakeTables();

}  // namespace

char32_t CodeSetCharacter(SingleByteSet set, unsigned char byte) { return CharacterOf(set, byte); }

std::size_t Cp866ToCodeSet(std::string_view cp866, GlyphProfile profile, SingleByteSet set, char* out) {
  // The judge line and the pictures never reach a console; they take the terminal's glyphs.
  const int row = profile == GlyphProfile::Captured ? 1 : 0;
  const Shown* table = kTables.shown[static_cast<int>(set)][row];
  std::size_t used = 0;
  WalkConsoleText(
      cp866, [profile](std::size_t) { return profile == GlyphProfile::Terminal; },
      [&] {
        out[used++] = '\r';
        out[used++] = '\n';
      },
      [&](unsigned char byte) {
        const Shown& shown = table[byte];
        for (unsigned k = 0; k < shown.length; ++k) out[used++] = shown.bytes[k];
      });
  return used;
}

}  // namespace platform
