#include "protocols/validator_flags.h"

#include "checklib/command_line_setup.h"
#include "checklib/finish.h"
#include "checklib/text.h"
#include "protocols/messages.h"

namespace protocols {

FlagLanguage LanguageFromFlags() {
  constexpr std::string_view kLanguageFlag = "lang=";
  FlagLanguage read;
  const int first = checklib::FirstFlag();
  for (int i = first; first > 0 && i <= checklib::ArgumentCount(); ++i) {
    const std::string_view flag = checklib::Argument(i);
    if (!flag.starts_with(kLanguageFlag)) continue;
    if (!checklib::LanguageNamed(checklib::BytesFrom(flag, kLanguageFlag.size()), read.language)) {
      read.unknown = flag;
      break;
    }
    read.named = true;
  }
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
