#pragma once
// The flags a Kattis-format judge passes behind its arguments (the problem's validator_flags),
// read the same way by the judge's checker and by its output visualizer, from the first flag
// the protocol's start marked (checklib::FirstFlag, the Kattis row's position): `lang=en` or
// `lang=ru` chooses the language over CHECKLIB_LANG, the last one winning; every other flag
// (`rule=`, the judge's own) is left to whoever reads it. A `lang=` naming no language ends
// the checker's run as a checker failure that quotes it. Allocates nothing.
#include <string_view>

#include "checklib/language.h"

namespace protocols {

// What the lang= flags say: `named` when one before `unknown` (or any, with none unknown)
// named a language, the last such in `language`; `unknown` the first that names none.
struct FlagLanguage {
  bool named = false;
  checklib::Language language = checklib::Language::Russian;
  std::string_view unknown;
};

// The flags from checklib::FirstFlag() to the last argument; none when it is 0.
[[nodiscard]] FlagLanguage LanguageFromFlags();

// As the judge's checker takes them: the language named is chosen (UseLanguage), and an
// unknown one ends the run.
void ReadLanguageFlags();

}  // namespace protocols
