// A setter's texts as Say declares them: well formed they compile; a Russian text without u8
// (PLAIN_RUSSIAN), an English text outside ASCII (RUSSIAN_ENGLISH), none (NO_ENGLISH), a Fill
// given more arguments than its text has `{}` (FILL_COUNT) or a real of another type than
// Extended (FILL_DOUBLE) must not.
#include "checklib/fill.h"
#include "checklib/language.h"

namespace setter {

#if defined(PLAIN_RUSSIAN)
inline constexpr auto kWrong = checklib::Say("Неверный ответ", "Wrong answer");
#elif defined(RUSSIAN_ENGLISH)
inline constexpr auto kWrong = checklib::Say(u8"Неверный ответ", "Неверный ответ");
#elif defined(NO_ENGLISH)
inline constexpr auto kWrong = checklib::Say(u8"Неверный ответ", "");
#else
inline constexpr auto kWrong = checklib::Say(u8"Неверный ответ {}", "Wrong answer {}");
#endif

inline checklib::Text Shown(int value) {
#if defined(FILL_COUNT)
  return checklib::Fill(kWrong, value, value);
#elif defined(FILL_DOUBLE)
  return checklib::Fill(kWrong, value * 0.5f);
#else
  return checklib::Fill(kWrong, value);
#endif
}

}  // namespace setter
