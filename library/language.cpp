#include "checklib/language.h"

#include "library/internal/run_state.h"

namespace checklib {
namespace {

// Russian until the start of the run chooses: every text is then as it was before English.
constexpr Language kUnchosen = Language::Russian;
Language current = kUnchosen;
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

Language CurrentLanguage() { return current; }

bool LanguageChosen() { return chosen; }

void ResetLanguage() {
  current = kUnchosen;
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
