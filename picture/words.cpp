#include "picture/words.h"

#include "picture/messages.h"
#include "platform/environment.h"

namespace picture {
namespace {

using messages::nouns::kFewPieces;
using messages::nouns::kManyPieces;
using messages::nouns::kOnePiece;

Words PieceNoun(checklib::Language language, long long count) {
  if (language == checklib::Language::English) return count == 1 ? Words(kOnePiece) : Words(kManyPieces);
  const long long last = count % 10, lastTwo = count % 100;
  if (last == 1 && lastTwo != 11) return kOnePiece;
  if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return kFewPieces;
  return kManyPieces;
}

}  // namespace

std::string Fill(checklib::Language language, Words words, std::initializer_list<std::string_view> values) {
  const std::string_view text = language == checklib::Language::English ? words.english : words.russian;
  std::string filled;
  const std::string_view* next = values.begin();
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '{' && at + 1 < text.size() && text[at + 1] == '}' && next != values.end()) {
      filled += *next++;
      ++at;
    } else {
      filled += text[at];
    }
  }
  return filled;
}

std::string PieceCount(checklib::Language language, long long count) {
  return std::to_string(count).append(" ").append(Fill(language, PieceNoun(language, count)));
}

checklib::Language ToolLanguage(const std::vector<std::string>& flags) {
  checklib::Language language = checklib::CurrentLanguage();
  char value[16];
  std::size_t length = 0;
  if (platform::ReadEnvironment("CHECKLIB_LANG", value, sizeof value, length) == platform::EnvironmentRead::Value)
    (void)checklib::LanguageNamed(std::string_view(value, length), language);
  constexpr std::string_view kLanguageFlag = "lang=";
  for (const std::string& flag : flags)
    if (flag.starts_with(kLanguageFlag)) (void)checklib::LanguageNamed(std::string_view(flag).substr(kLanguageFlag.size()), language);
  return language;
}

}  // namespace picture
