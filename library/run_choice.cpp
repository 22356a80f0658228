/*
 * Reads a choice from the environment into the caller's buffer and matches CHECKLIB_LANG to a
 * language; an unknown value is handed back as text for the caller to report.
 */
#include "checklib/run_choice.h"

#include "platform/environment.h"

namespace checklib {

ChoiceRead ReadChoice(const char* name, char* buffer, std::size_t capacity, std::size_t& length) {
  switch (platform::ReadEnvironment(name, buffer, capacity, length)) {
    case platform::EnvironmentRead::Unset: return ChoiceRead::Unset;
    case platform::EnvironmentRead::TooLong: return ChoiceRead::TooLong;
    case platform::EnvironmentRead::Value: break;
  }
  return ChoiceRead::Value;
}

LanguageRead LanguageFromEnvironment(Language& language, Text& value) {
  char read[16];
  std::size_t length = 0;
  switch (ReadChoice("CHECKLIB_LANG", read, sizeof read, length)) {
    case ChoiceRead::Unset: return LanguageRead::Unset;
    case ChoiceRead::TooLong:
      // The value did not fit the 16-byte buffer, so dots stand in for it.
      value = Text("...");
      return LanguageRead::Unknown;
    case ChoiceRead::Value: break;
  }
  const std::string_view name(read, length);
  // Set but empty counts as unset, so it is not reported as unknown.
  if (name.empty()) return LanguageRead::Unset;
  if (LanguageNamed(name, language)) return LanguageRead::Named;
  value = Text(name);
  return LanguageRead::Unknown;
}

}  // namespace checklib
