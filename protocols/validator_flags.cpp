#include "protocols/validator_flags.h"

#include <string_view>

#include "checklib/command_line_setup.h"
#include "checklib/finish.h"
#include "checklib/language.h"
#include "checklib/text.h"
#include "protocols/messages.h"

namespace protocols {

void ReadLanguageFlags(int firstFlag) {
  constexpr std::string_view kLanguageFlag = "lang=";
  for (int i = firstFlag; i <= checklib::ArgumentCount(); ++i) {
    const std::string_view flag = checklib::Argument(i);
    if (!flag.starts_with(kLanguageFlag)) continue;
    checklib::Language language = checklib::CurrentLanguage();
    const bool named = checklib::LanguageNamed(checklib::BytesFrom(flag, kLanguageFlag.size()), language);
    // The flag chooses over CHECKLIB_LANG even when it names no language: the failure is the
    // flag's, and an unknown CHECKLIB_LANG behind it is not the one reported.
    checklib::UseLanguage(language);
    if (!named)
      checklib::Finish(checklib::VerdictCheckerError,
                       checklib::Join(messages::kUnknownLanguageFlag, '"', flag, '"', messages::kKnownLanguages));
  }
}

}  // namespace protocols
