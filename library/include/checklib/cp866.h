#pragma once
// Messages are written in the source as readable Russian (UTF-8 literals) and turned into
// code page 866 bytes at compile time. A character outside ASCII and the Russian alphabet
// stops the build, so no message can reach a file in any other encoding. The bytes are the
// ones the glyph policy's table shows as those letters; the library holds the two to each
// other at its own build (library/cp866_agreement.cpp), so that this header stays whole for
// a consumer, who sees no platform header.
#include <cstddef>
#include <string_view>

namespace checklib {

template <std::size_t N>
struct Cp866Literal {
  char8_t source[N] = {};  // the UTF-8 text as written, kept for the encoding test
  char bytes[N] = {};
  std::size_t size = 0;

  constexpr std::string_view View() const { return {bytes, size}; }
  constexpr std::u8string_view Source() const { return {source, N - 1}; }
  constexpr operator std::string_view() const { return View(); }  // NOLINT: used as text
};

namespace detail {

// The letters a message may hold beside ASCII: А..я, Ё, ё.
constexpr bool IsRussianLetter(char32_t code) { return (code >= 0x410 && code <= 0x44F) || code == 0x401 || code == 0x451; }

consteval char Cp866FromCodePoint(char32_t code) {
  if (code < 0x80) return static_cast<char>(code);
  if (code >= 0x410 && code <= 0x43F) return static_cast<char>(0x80 + (code - 0x410));  // А..п
  if (code >= 0x440 && code <= 0x44F) return static_cast<char>(0xE0 + (code - 0x440));  // р..я
  if (code == 0x401) return static_cast<char>(0xF0);                                     // Ё
  if (code == 0x451) return static_cast<char>(0xF1);                                     // ё
  throw "character has no code page 866 form in the message table";
}

}  // namespace detail

template <std::size_t N>
consteval Cp866Literal<N> Cp866(const char8_t (&utf8)[N]) {
  Cp866Literal<N> literal;
  for (std::size_t i = 0; i < N; ++i) literal.source[i] = utf8[i];
  std::size_t i = 0;
  while (i + 1 < N) {
    const unsigned lead = utf8[i];
    char32_t code;
    if (lead < 0x80) {
      code = lead;
      i += 1;
    } else if ((lead & 0xE0) == 0xC0 && i + 2 < N) {
      code = ((lead & 0x1F) << 6) | (utf8[i + 1] & 0x3F);
      i += 2;
    } else {
      throw "message text must be ASCII or Russian letters";
    }
    literal.bytes[literal.size++] = detail::Cp866FromCodePoint(code);
  }
  return literal;
}

// A message as the encoding test sees it: the source text and its code page 866 bytes.
struct MessageEntry {
  std::u8string_view source;
  std::string_view bytes;
};

template <std::size_t N>
constexpr MessageEntry Entry(const Cp866Literal<N>& literal) {
  return {literal.Source(), literal.View()};
}

}  // namespace checklib
