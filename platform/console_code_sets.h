#pragma once
// Code page 866 text as the bytes of the single-byte code sets a Russian locale may name
// (CP1251, KOI8-R), by tables of our own: loading the C library's converter for them costs
// more than the whole check. Each byte goes out as its glyph in a profile of the glyph
// policy (platform/glyph_policy.h): the code set's byte for that character, else a short
// ASCII stand-in the C library's transliteration would write (an arrow as "->"), else '?'.
// The way back, a byte of such a set as its character, serves names typed in that locale.
// Pure and constexpr; allocates nothing.
#include <cstddef>
#include <string_view>

#include "platform/glyph_policy.h"

namespace platform {

enum class SingleByteSet { Cp1251, Koi8r };

// The character a byte of `set` stands for (ASCII below 0x80); 0 for a byte the set leaves
// undefined.
char32_t CodeSetCharacter(SingleByteSet set, unsigned char byte);

// Writes the code page 866 bytes, as `profile` shows them, in `set` into `out`, which must
// hold 3 bytes per input byte; returns the number of bytes written. Under the Terminal
// profile a CR LF pair (LineBreakAt) goes out as itself; the caller keeps a pair in one part.
std::size_t Cp866ToCodeSet(std::string_view cp866, GlyphProfile profile, SingleByteSet set, char* out);

}  // namespace platform
