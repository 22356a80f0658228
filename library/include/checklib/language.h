#pragma once
// The language of every text a person reads, one per run, and the texts declared in both.
//
// A text is declared once with its Russian and its English form:
//   inline constexpr auto kWrong = checklib::Say(u8"Неверный ответ", "Wrong answer");
// and reads as the run's language wherever a text goes (Finish, Join, StreamError). Russian is
// turned into code page 866 at compile time (cp866.h); English must be ASCII, so the native
// result file and console stay valid code page 866. A missing English text, or one outside
// ASCII, stops the build.
//
// RunChecker chooses the language before the check starts: CHECKLIB_LANG=en or ru in the
// environment (never LANG or LC_*), or a judge protocol's own flag. When nothing chooses, the
// build's language is spoken (DefaultLanguage): Russian unless the build says otherwise, so
// that with nothing set every byte is as it was before English existed. Nothing here allocates.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "checklib/cp866.h"

namespace checklib {

enum class Language : std::uint8_t { Russian, English };

// For the rest of the run; called by the start of a run, before any text is shown.
void UseLanguage(Language language);
[[nodiscard]] Language CurrentLanguage();
// Whether anything called UseLanguage in this run.
[[nodiscard]] bool LanguageChosen();

// The language of a run in which nothing at run time chooses: the executable's own
// (checklib_add_checker's LANGUAGE en|ru), else the library's build (-DCHECKLIB_DEFAULT_LANG=en|ru),
// else Russian. A protocol that must not take the environment's choice speaks this one.
[[nodiscard]] Language DefaultLanguage();
// The executable's own default, before RunChecker; the start checklib_add_checker writes
// for a LANGUAGE calls it. Chooses nothing: any run-time choice still wins.
void UseBuildLanguage(Language language);

// "ru" or "en"; false for anything else, leaving `language` as it was.
[[nodiscard]] bool LanguageNamed(std::string_view name, Language& language);

// Either form of a message, by reference: for tables of messages of different lengths.
struct Said {
  std::string_view russian;
  std::string_view english;

  [[nodiscard]] std::string_view View() const {
    return CurrentLanguage() == Language::English ? english : russian;
  }
  operator std::string_view() const { return View(); }  // NOLINT: used as text
};

template <std::size_t N, std::size_t M>
struct Message {
  Cp866Literal<N> russian;
  char english[M] = {};

  [[nodiscard]] constexpr std::string_view English() const { return {english, M - 1}; }
  [[nodiscard]] std::string_view View() const {
    return CurrentLanguage() == Language::English ? English() : russian.View();
  }
  operator std::string_view() const { return View(); }  // NOLINT: used as text
  constexpr operator Said() const { return {russian.View(), English()}; }  // NOLINT: in tables
};

namespace detail {

// Never defined and never constexpr: reaching it while the compiler evaluates a Say is the
// error, and its name is the error's text, the first words g++ gives. Clang names the
// attribute's text first instead (below).
void English_message_text_is_not_ASCII__write_it_in_ASCII_letters();

template <std::size_t M>
constexpr bool IsAscii(const char (&text)[M]) {
  for (std::size_t i = 0; i < M; ++i)
    if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
  return true;
}

}  // namespace detail

#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wgcc-compat"
#endif
template <std::size_t N, std::size_t M>
consteval Message<N, M> Say(const char8_t (&russian)[N], const char (&english)[M])
#ifdef __clang__
    __attribute__((diagnose_if(!detail::IsAscii(english),
                               "English message text is not ASCII: write it in ASCII letters", "error")))
#endif
{
  static_assert(N == 1 || M > 1, "Every message needs its English text: give it as Say's second text");
  Message<N, M> message;
  message.russian = Cp866(russian);
  for (std::size_t i = 0; i < M; ++i) {
    if (static_cast<unsigned char>(english[i]) >= 0x80) detail::English_message_text_is_not_ASCII__write_it_in_ASCII_letters();
    message.english[i] = english[i];
  }
  return message;
}
#ifdef __clang__
#pragma clang diagnostic pop
#endif

// A Russian text written without u8 would be UTF-8 bytes taken for code page 866: the build
// stops on the first line of its error, naming the cure.
template <std::size_t N, std::size_t M>
consteval Message<N, M> Say(const char (&)[N], const char (&)[M]) {
  static_assert(N == 0 && M == 0, "Russian text of Say is a plain literal: write it as u8\"...\", Say(u8\"...\", \"...\")");
  return {};
}

// The Russian text as the encoding test sees it (cp866.h).
template <std::size_t N, std::size_t M>
constexpr MessageEntry Entry(const Message<N, M>& message) {
  return Entry(message.russian);
}

}  // namespace checklib
