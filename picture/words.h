#pragma once
// The picture's words for a person, each in Russian and English, and the run's choice of one.
//
// A picture is UTF-8 (SVG, HTML), so its Russian stays UTF-8 here, unlike the checker's code
// page 866 texts. Russian only when the run chose it (CHECKLIB_LANG=ru, or a judge's flag):
// with nothing chosen the words are English, as every picture drawn before had them, since a
// judge keeps the picture it was given (judgeimage.svg) as it keeps the checker's files.
// `{}` in a text stands for the next value given to Fill, in order; nothing else is read.
#include <initializer_list>
#include <string>
#include <string_view>

namespace picture {

struct Words {
  std::u8string_view russian;
  std::string_view english;
};

enum class WordsLanguage { English, Russian };

// The language the run chose for its texts, English when nothing chose.
[[nodiscard]] WordsLanguage ChosenWordsLanguage();

// The text in `language`, each `{}` replaced by the next of `values` (none left: kept as is).
[[nodiscard]] std::string Fill(WordsLanguage language, const Words& words, std::initializer_list<std::string_view> values = {});

}  // namespace picture
