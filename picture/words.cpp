/*
 * Texts are chosen by language and completed with values in Fill, which also words the noun that
 * PieceNoun selects for PieceCount. ToolLanguage settles a language from the run's settings and
 * touches no text.
 */
#include "picture/words.h"

#include <checklib/run_choice.h>

#include "picture/messages.h"
#include "protocols/validator_flags.h"

namespace picture {
namespace {

using messages::nouns::kFewPieces;
using messages::nouns::kManyPieces;
using messages::nouns::kOnePiece;

Words PieceNoun(checklib::Language language, long long count) {
  if (language == checklib::Language::English) return count == 1 ? Words(kOnePiece) : Words(kManyPieces);
  const long long last = count % 10, lastTwo = count % 100;
  // The last two digits overrule the last one: 21 takes the form of one, but 11 falls through to
  // the many form, as 12 to 14 do below.
  if (last == 1 && lastTwo != 11) return kOnePiece;
  if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return kFewPieces;
  return kManyPieces;
}

}  // namespace

std::string Fill(checklib::Language language, Words words, std::initializer_list<std::string_view> values) {
  const std::string_view text = language == checklib::Language::English ? words.english : words.russian;
  std::size_t length = text.size();
  // An upper bound, since replaced marks still count, so the appends never reallocate.
  for (const std::string_view value : values) length += value.size();
  std::string filled;
  filled.reserve(length);
  // The text between the marks whole, not byte by byte.
  std::size_t from = 0;
  for (const std::string_view value : values) {
    const std::size_t mark = text.find("{}", from);
    // Values beyond the last mark are dropped.
    if (mark == std::string_view::npos) break;
    filled.append(text, from, mark - from).append(value);
    // The search resumes in the template past the mark, so a `{}` inside a value stays literal.
    from = mark + 2;
  }
  return filled.append(text, from);
}

std::string PieceCount(checklib::Language language, long long count) {
  return std::to_string(count).append(" ").append(Fill(language, PieceNoun(language, count)));
}

checklib::Language ToolLanguage() {
  checklib::Language language = checklib::CurrentLanguage();
  checklib::Language named = language;
  checklib::Text value;
  // Read into a copy, so only a successful reading changes the result.
  if (checklib::LanguageFromEnvironment(named, value) == checklib::LanguageRead::Named) language = named;
  const protocols::FlagLanguage flags = protocols::LanguageFromFlags();
  // A language named by flags wins over the environment's.
  return flags.named ? flags.language : language;
}

}  // namespace picture
