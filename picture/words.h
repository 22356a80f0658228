#pragma once
// The picture's texts are rows of the library's own kind (checklib::Say): Russian and English
// declared together, the Russian in code page 866, the English in ASCII, and shown in the
// language the run chose for the checker's texts (checklib/language.h), so that the title,
// the legends, the report and the tools' own messages speak one language, the same one the
// checker would. Markup is escaped where it is written (markup.h), never inside a text.
// `{}` in a text stands for the next value given to Fill, in order; nothing else is read.
#include <checklib/language.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace picture {

using Words = checklib::Said;

// The text in `language`, each `{}` replaced by the next of `values` (none left: kept as
// is); code page 866.
[[nodiscard]] std::string Fill(checklib::Language language, Words words, std::initializer_list<std::string_view> values = {});

// "1 piece", "2 pieces"; "1 часть", "2 части", "5 частей": the count and the noun in the
// form the language asks for that count.
[[nodiscard]] std::string PieceCount(checklib::Language language, long long count);

// The language of a tool's own messages before any check has run, read as the checker reads
// it (checklib::LanguageFromEnvironment, protocols::LanguageFromFlags): as nothing chose it,
// then CHECKLIB_LANG, then the `lang=` flags of the recorded command line from the first flag
// marked (checklib::MarkFirstFlag) on, up to one that names no language. A value that names
// none is ignored here: the check itself reports it.
[[nodiscard]] checklib::Language ToolLanguage();

}  // namespace picture
