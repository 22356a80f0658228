/*
 * Walks the judge's trailing arguments in order and switches the run's language at each matching
 * flag, stopping the run at the first unknown name.
 */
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
  // Positions count through the last argument: with firstFlag 4 and three arguments nothing is
  // read.
  for (int i = firstFlag; i <= checklib::ArgumentCount(); ++i) {
    const std::string_view flag = checklib::Argument(i);
    if (!flag.starts_with(kLanguageFlag)) continue;
    checklib::Language language = checklib::CurrentLanguage();
    if (!checklib::LanguageNamed(checklib::BytesFrom(flag, kLanguageFlag.size()), language))
      checklib::Finish(checklib::VerdictCheckerError,
                       checklib::Join(messages::kUnknownLanguageFlag, '"', flag, '"', messages::kKnownLanguages));
    // Applied inside the loop, so an earlier choice is already in force when a later flag fails.
    checklib::UseLanguage(language);
  }
}

}  // namespace protocols
