#pragma once
// The character set of the run's locale (LC_CTYPE), for the console line and for names typed
// in that locale. Looked at once, on the first call: by the locale's name alone where the
// name spells a set we know (the C locale, UTF-8, CP866, CP1251, KOI8-R, in any case, with
// or without hyphens), since loading a locale costs more than the whole check and a judge
// starts the checker once per test; only other names are loaded and asked. A name that
// claims a set but is not installed is taken at its word: that is what the terminal of the
// person who set it expects. Allocates nothing.
namespace platform {

enum class LocaleSet {
  Unnamed,  // the C locale, or a locale that names no set the C library knows (ASCII)
  Utf8,
  Cp866,
  Cp1251,
  Koi8r,
  Other,    // any other set, by the name the C library gives it (LocaleSetName)
};

LocaleSet RunLocaleSet();

// The C library's name of the set (nl_langinfo(CODESET)) for LocaleSet::Other; empty else.
const char* LocaleSetName();

// Forgets the set, as at process start.
void ResetLocaleSet();

}  // namespace platform
