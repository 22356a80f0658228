#pragma once
// A set of 8-bit characters as a 256-bit set.
#include <cstdint>
#include <initializer_list>

namespace checklib {

class CharSet {
 public:
  constexpr CharSet() = default;
  constexpr CharSet(std::initializer_list<unsigned char> members) {
    for (const unsigned char member : members) words_[member >> 6] |= std::uint64_t{1} << (member & 63);
  }
  [[nodiscard]] constexpr bool Contains(unsigned char c) const { return (words_[c >> 6] >> (c & 63)) & 1; }
  friend constexpr bool operator==(const CharSet&, const CharSet&) = default;

 private:
  std::uint64_t words_[4] = {};
};

// Tab, line feed, carriage return and space: the only separators of tokens.
inline constexpr CharSet BlankChars{9, 10, 13, 32};
inline constexpr CharSet NoChars{};

}  // namespace checklib
