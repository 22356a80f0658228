#include "checklib/language.h"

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

Language DefaultLanguage() { return kUnchosen; }

bool LanguageChosen() { return chosen; }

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
