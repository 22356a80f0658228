#include "picture/words.h"

#include <checklib/language.h>

namespace picture {

WordsLanguage ChosenWordsLanguage() {
  const bool russian = checklib::LanguageChosen() && checklib::CurrentLanguage() == checklib::Language::Russian;
  return russian ? WordsLanguage::Russian : WordsLanguage::English;
}

std::string Fill(WordsLanguage language, const Words& words, std::initializer_list<std::string_view> values) {
  const std::string_view text = language == WordsLanguage::Russian
                                    ? std::string_view(reinterpret_cast<const char*>(words.russian.data()), words.russian.size())
                                    : words.english;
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

}  // namespace picture
