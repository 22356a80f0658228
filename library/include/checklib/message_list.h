#pragma once
// The list of every text of a messages header, made from the declarations themselves, so
// that no text escapes the checks that walk the list (its code page 866 bytes against
// iconv, its form on a judge's line). A header opens the list, declares each text through
// CHECKLIB_TEXT and closes the list by its name; a text declared another way is in no list.
//
//   namespace my::messages {
//   CHECKLIB_TEXT_LIST_BEGIN;
//   CHECKLIB_TEXT(kWrong, checklib::Say(u8"Неверный ответ", "Wrong answer"));
//   CHECKLIB_TEXT(kOk, checklib::Cp866(u8"ok"));
//   CHECKLIB_TEXT_LIST_END(kAll);  // kAll: every MessageEntry above, in order of declaration
//   }
//
// One list per namespace. Each text is registered under the line it ends on, so two texts
// on one line do not compile. Everything is built at compile time; nothing allocates.
#include <array>
#include <cstddef>
#include <utility>

#include "checklib/cp866.h"
#include "checklib/language.h"

namespace checklib::detail {

// The rows registered in lines first .. first + span - 1, in line order.
template <auto Rows, int First, int... Offset>
consteval auto ListedRows(std::integer_sequence<int, Offset...>) {
  // Whether a line holds a text is a flag of its own: an address compared with null is no
  // constant expression where the sanitizers instrument the comparison.
  constexpr MessageEntry candidates[] = {Rows.template operator()<First + Offset>()...};
  constexpr bool taken[] = {Rows.template Listed<First + Offset>()...};
  constexpr std::size_t count = (std::size_t{0} + ... + (taken[Offset] ? 1 : 0));
  std::array<MessageEntry, count> listed{};
  std::size_t next = 0;
  for (std::size_t at = 0; at < sizeof...(Offset); ++at)
    if (taken[at]) listed[next++] = candidates[at];
  return listed;
}

}  // namespace checklib::detail

#define CHECKLIB_TEXT_LIST_BEGIN                                 \
  template <int Line>                                            \
  inline constexpr ::checklib::MessageEntry kTextListedAt{};     \
  template <int Line>                                            \
  inline constexpr bool kTextIsListedAt = false;                 \
  inline constexpr int kTextListFirstLine = __LINE__

#define CHECKLIB_TEXT(name, ...)          \
  inline constexpr auto name = __VA_ARGS__; \
  template <>                             \
  inline constexpr bool kTextIsListedAt<__LINE__> = true; \
  template <>                             \
  inline constexpr ::checklib::MessageEntry kTextListedAt<__LINE__> = ::checklib::Entry(name)

#define CHECKLIB_TEXT_LIST_END(list)                                                                   \
  struct TextListRows {                                                                                \
    template <int Line>                                                                                \
    constexpr ::checklib::MessageEntry operator()() const {                                            \
      return kTextListedAt<Line>;                                                                      \
    }                                                                                                  \
    template <int Line>                                                                                \
    constexpr bool Listed() const {                                                                    \
      return kTextIsListedAt<Line>;                                                                    \
    }                                                                                                  \
  };                                                                                                   \
  inline constexpr auto list = ::checklib::detail::ListedRows<TextListRows{}, kTextListFirstLine + 1>( \
      std::make_integer_sequence<int, __LINE__ - kTextListFirstLine>())
