#include "checklib/language.h"

#include "library/internal/run_state.h"

namespace checklib {
namespace {

// The library's build may speak English by default (CHECKLIB_DEFAULT_LANG=en gives the
// macro; the one-file form defines it at its top). Otherwise Russian, as before English.
#if defined(CHECKLIB_DEFAULT_ENGLISH)
constexpr Language kLibraryLanguage = Language::English;
#else
constexpr Language kLibraryLanguage = Language::Russian;
#endif

Language buildLanguage = kLibraryLanguage;
Language current = kLibraryLanguage;
bool chosen = false;

struct LanguageName {
  std::string_view name;
  Language language;
};

constexpr LanguageName kLanguageNames[] = {{"ru", Language::Russian}, {"en", Language::English}};

}  // namespace

void UseLanguage(Language language) {
  current = language;
  chosen = true;
}

Language CurrentLanguage() { return chosen ? current : buildLanguage; }

Language DefaultLanguage() { return buildLanguage; }

void UseBuildLanguage(Language language) { buildLanguage = language; }

bool LanguageChosen() { return chosen; }

void ResetLanguage() {
  current = kLibraryLanguage;
  chosen = false;
}

bool LanguageNamed(std::string_view name, Language& language) {
  for (const LanguageName& known : kLanguageNames) {
    if (known.name == name) {
      language = known.language;
      return true;
    }
  }
  return false;
}

}  // namespace checklib
