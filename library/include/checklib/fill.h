#pragma once
// Messages with arguments. A text is declared once with both its languages (Say, in a
// CHECKLIB_TEXT list, so every check that walks the lists walks it too), a `{}` standing for
// each argument in order:
//   CHECKLIB_TEXT(kNoEdge, Say(u8"Нет ребра {} -> {}", "No edge {} -> {}"));
//   Finish(VerdictWrongAnswer, Fill(kNoEdge, from, to));
// Fill writes it in the run's language with each `{}` replaced by its argument: an integer
// in decimal (DecimalText), a real by RealText (real_text.h), a text or byte string as its
// bytes (a name; a contestant's token as read, which every reporter shows through its glyph
// policy, so no byte of it acts on a console or breaks a judge's line). The result is cut at
// the text's 255 bytes exactly as Join cuts it: the pieces are appended in turn and the
// first 255 bytes kept. A count of `{}` in either language other than the count of
// arguments stops the build. Nothing here allocates or fails at run time.
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "checklib/extended.h"
#include "checklib/language.h"
#include "checklib/real_text.h"
#include "checklib/text.h"

namespace checklib {
namespace detail {

// Never defined and never constexpr: reaching it while the compiler checks a Fill is the
// error, and its name is the error's text.
void Count_of_braces_in_the_text_differs_from_the_arguments_given_to_Fill();

constexpr std::size_t CountPlaceholders(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at + 1 < text.size(); ++at)
    if (text[at] == '{' && text[at + 1] == '}') ++count, ++at;
  return count;
}

// Whether both languages of the text hold `count` of them.
template <std::size_t N, std::size_t M>
constexpr bool PlaceholdersAre(const Message<N, M>& message, std::size_t count) {
  return CountPlaceholders(message.russian.View()) == count && CountPlaceholders(message.English()) == count;
}

#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wgcc-compat"
#endif
// A declared text whose `{}` match the arguments in both languages; made by the compiler
// from the text given to Fill. g++ names the function below first, clang the attribute's text.
template <typename... Arguments>
struct FillPattern {
  template <std::size_t N, std::size_t M>
  consteval FillPattern(const Message<N, M>& message)  // NOLINT: the text as given
#ifdef __clang__
      __attribute__((diagnose_if(!PlaceholdersAre(message, sizeof...(Arguments)),
                                 "Count of braces in the text differs from the arguments given to Fill", "error")))
#endif
      : said(message) {
    if (!PlaceholdersAre(message, sizeof...(Arguments)))
      Count_of_braces_in_the_text_differs_from_the_arguments_given_to_Fill();
  }
  Said said;
};
#ifdef __clang__
#pragma clang diagnostic pop
#endif

// The bytes of `rest` before its next `{}`; `rest` goes on behind it (or is emptied).
constexpr std::string_view TakeUpToPlaceholder(std::string_view& rest) {
  for (std::size_t at = 0; at + 1 < rest.size(); ++at) {
    if (rest[at] == '{' && rest[at + 1] == '}') {
      const std::string_view before(rest.data(), at);
      rest = BytesFrom(rest, at + 2);
      return before;
    }
  }
  const std::string_view all = rest;
  rest = BytesFrom(rest, rest.size());
  return all;
}

template <typename Argument>
void AppendArgument(Text& text, const Argument& argument) {
  if constexpr (std::is_same_v<Argument, Extended>) {
    text.Append(RealText(argument));
  } else if constexpr (std::is_integral_v<Argument> && !std::is_same_v<Argument, bool> &&
                       !std::is_same_v<Argument, char>) {
    text.Append(DecimalText(argument));
  } else {
    static_assert(!std::is_same_v<Argument, bool>, "Fill shows no bool: give the word for it (a Say text)");
    static_assert(!std::is_floating_point_v<Argument>, "Fill shows a real as an Extended: give the value as one");
    text.Append(argument);
  }
}

}  // namespace detail

// The text in the run's language with each `{}` replaced by the next argument.
template <typename... Arguments>
[[nodiscard]] Text Fill(detail::FillPattern<std::type_identity_t<Arguments>...> pattern, const Arguments&... arguments) {
  std::string_view rest = pattern.said.View();
  Text filled;
  ((filled.Append(detail::TakeUpToPlaceholder(rest)), detail::AppendArgument(filled, arguments)), ...);
  filled.Append(rest);
  return filled;
}

}  // namespace checklib
