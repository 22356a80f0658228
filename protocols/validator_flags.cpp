#include "protocols/validator_flags.h"

#include "checklib/command_line_setup.h"
#include "checklib/finish.h"
#include "checklib/text.h"
#include "protocols/messages.h"

namespace protocols {

FlagLanguage LanguageFromFlags() {
  FlagLanguage read;
  checklib::ForEachFlag("lang=", [&read](std::string_view flag, std::string_view value) {
    if (!checklib::LanguageNamed(value, read.language)) {
      read.unknown = flag;
      return false;
    }
    read.named = true;
    return true;
  });
  return read;
}

void ReadLanguageFlags() {
  const FlagLanguage read = LanguageFromFlags();
  if (read.named) checklib::UseLanguage(read.language);
  if (read.unknown.empty()) return;
  // The flag chooses over CHECKLIB_LANG even when it names no language: the failure is the
  // flag's, and an unknown CHECKLIB_LANG behind it is not the one reported.
  checklib::UseLanguage(checklib::CurrentLanguage());
  checklib::Finish(checklib::VerdictCheckerError,
                   checklib::Join(messages::kUnknownLanguageFlag, '"', read.unknown, '"', messages::kKnownLanguages));
}

}  // namespace protocols
