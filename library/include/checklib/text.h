#pragma once
// Text: a byte string of 0 to 255 bytes held in place. Joining keeps the first 255 bytes
// of the result and silently drops the rest; nothing here allocates or fails.
//
// A plain string literal that becomes a Text must be ASCII: written as UTF-8 it would reach
// the result file and the console as mojibake, so a byte of 0x80 or above in one stops the
// build with a call that names the cure, Cp866(u8"...") (checklib/cp866.h).
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace checklib {
namespace detail {

// Never defined and never constexpr: reaching it in a constant evaluation is the compiler
// error, and its name is the error's text.
void Non_ASCII_string_literal_given_as_a_message__write_Cp866_u8_literal_instead();

template <std::size_t N>
constexpr bool AllAscii(const char (&literal)[N]) {
  for (std::size_t i = 0; i + 1 < N; ++i)
    if (static_cast<unsigned char>(literal[i]) >= 0x80) return false;
  return true;
}

}  // namespace detail

class Text {
 public:
  static constexpr std::size_t kCapacity = 255;

  constexpr Text() = default;

  // From anything that reads as bytes: string views, C strings, message literals.
  template <typename Bytes>
    requires std::is_convertible_v<const Bytes&, std::string_view>
  constexpr Text(const Bytes& bytes) {  // NOLINT: texts and byte strings mix freely
    Append(bytes);
  }

  // A string literal, checked as it is compiled (see the top of this header); clang's first
  // error line is the attribute's text, g++'s the function's name.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wgcc-compat"
#endif
  template <std::size_t N>
  consteval Text(const char (&literal)[N])  // NOLINT: literals are texts
#ifdef __clang__
      __attribute__((diagnose_if(!detail::AllAscii(literal),
                                 "Non-ASCII string literal given as a message: write Cp866(u8\"...\") instead", "error")))
#endif
  {
    for (std::size_t i = 0; i + 1 < N; ++i)
      if (static_cast<unsigned char>(literal[i]) >= 0x80)
        detail::Non_ASCII_string_literal_given_as_a_message__write_Cp866_u8_literal_instead();
    AppendBytes(std::string_view(literal, N - 1));
  }
#ifdef __clang__
#pragma clang diagnostic pop
#endif

  // Appends a text, a single byte or anything that reads as bytes.
  template <typename Piece>
  constexpr Text& Append(const Piece& piece) {
    if constexpr (std::is_same_v<Piece, Text>) {
      return AppendBytes(piece.View());
    } else if constexpr (std::is_same_v<Piece, char>) {
      return AppendBytes(std::string_view(&piece, 1));
    } else {
      return AppendBytes(std::string_view(piece));
    }
  }

  [[nodiscard]] constexpr std::string_view View() const { return {bytes_, length_}; }
  [[nodiscard]] constexpr std::size_t Size() const { return length_; }
  [[nodiscard]] constexpr bool Empty() const { return length_ == 0; }
  constexpr void Clear() { length_ = 0; }

 private:
  constexpr Text& AppendBytes(std::string_view bytes) {
    const std::size_t room = kCapacity - length_;
    const std::size_t count = bytes.size() < room ? bytes.size() : room;
    for (std::size_t i = 0; i < count; ++i) bytes_[length_ + i] = bytes[i];
    length_ = static_cast<std::uint8_t>(length_ + count);
    return *this;
  }

  std::uint8_t length_ = 0;
  char bytes_[kCapacity] = {};
};

// Joins any number of pieces (texts, byte strings, single bytes) into one text, keeping
// the first 255 bytes.
template <typename... Pieces>
[[nodiscard]] constexpr Text Join(const Pieces&... pieces) {
  Text joined;
  (joined.Append(pieces), ...);
  return joined;
}

// The bytes from position `from` on (from <= size). Unlike substr it has no failure path,
// so nothing of the exception machinery reaches the checker.
[[nodiscard]] constexpr std::string_view BytesFrom(std::string_view bytes, std::size_t from) {
  return {bytes.data() + from, bytes.size() - from};
}

// The decimal form of a signed 32-bit value: no blanks, no leading zeros, a leading
// hyphen-minus when negative ("0", "-5", "-2147483648").
[[nodiscard]] Text DecimalText(std::int32_t value);
// The same for 64-bit values: "-9223372036854775808", "18446744073709551615".
[[nodiscard]] Text DecimalText(std::int64_t value);
[[nodiscard]] Text DecimalText(std::uint64_t value);
// Any other integer type (unsigned int, long long, std::size_t, ...) by its signedness, so
// that no value is narrowed on its way: DecimalText(4294967295u) is "4294967295".
template <std::integral Integer>
  requires(!std::same_as<Integer, bool>)
[[nodiscard]] Text DecimalText(Integer value) {
  if constexpr (std::is_signed_v<Integer>) {
    return DecimalText(static_cast<std::int64_t>(value));
  } else {
    return DecimalText(static_cast<std::uint64_t>(value));
  }
}

}  // namespace checklib
