#include "platform/posix/locale_code_set.h"

#include <langinfo.h>

#include <clocale>
#include <cstring>
#include <string_view>

#include "platform/environment.h"

namespace platform {
namespace {

bool known = false;
LocaleSet set = LocaleSet::Unnamed;
const char* setName = "";

// A set's spellings, folded: lower case, without '-' and '_'. The C library's own names
// (nl_langinfo) fold to one of these as well.
constexpr struct {
  std::string_view folded;
  LocaleSet set;
} kSpellings[] = {
    {"utf8", LocaleSet::Utf8},         {"cp866", LocaleSet::Cp866},   {"ibm866", LocaleSet::Cp866},
    {"866", LocaleSet::Cp866},         {"cp1251", LocaleSet::Cp1251}, {"windows1251", LocaleSet::Cp1251},
    {"koi8r", LocaleSet::Koi8r},       {"ansix3.41968", LocaleSet::Unnamed}, {"ascii", LocaleSet::Unnamed},
};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The set a spelling names; false when it names none we know.
bool SetOfSpelling(const char* spelling, LocaleSet& named) {
  char folded[16];
  std::size_t used = 0;
  for (const char* c = spelling; *c != '\0' && *c != '@'; ++c) {
    if (*c == '-' || *c == '_') continue;
    if (used == sizeof folded) return false;
    folded[used++] = Lower(*c);
  }
  for (const auto& spelled : kSpellings)
    if (spelled.folded == std::string_view(folded, used)) {
      named = spelled.set;
      return true;
    }
  return false;
}

// What the locale's name alone tells: the C locale, or the set after its '.'.
bool SetOfName(const char* name, LocaleSet& named) {
  if (name[0] == '\0' || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0) {
    named = LocaleSet::Unnamed;
    return true;
  }
  const char* codeset = std::strchr(name, '.');
  return codeset != nullptr && SetOfSpelling(codeset + 1, named);
}

// The name setlocale(LC_CTYPE, "") would take: LC_ALL, LC_CTYPE, LANG, the first one set and
// not empty; none of them means the C locale. A name too long to hold is left to setlocale.
bool SetOfEnvironment(LocaleSet& named) {
  char name[256];
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    std::size_t length = 0;
    const EnvironmentRead read = ReadEnvironment(variable, name, sizeof name, length);
    if (read == EnvironmentRead::TooLong) return false;
    if (read == EnvironmentRead::Value && length > 0) return SetOfName(name, named);
  }
  named = LocaleSet::Unnamed;
  return true;
}

void Decide() {
  known = true;
  setName = "";
  if (SetOfEnvironment(set)) return;
  std::setlocale(LC_CTYPE, "");
  const char* codeset = nl_langinfo(CODESET);
  if (SetOfSpelling(codeset, set)) return;
  set = LocaleSet::Other;
  setName = codeset;
}

}  // namespace

LocaleSet RunLocaleSet() {
  if (!known) Decide();
  return set;
}

const char* LocaleSetName() {
  if (!known) Decide();
  return setName;
}

void ResetLocaleSet() {
  known = false;
  set = LocaleSet::Unnamed;
  setName = "";
}

}  // namespace platform
