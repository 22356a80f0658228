#pragma once
// A run's own choices from the environment (a rule, a language): the checker's command line is
// fixed by the judging system, so a choice that no judge passes as an argument comes from a
// variable. Allocates nothing: the value is copied into the caller's buffer.

#include <cstddef>
#include <cstdint>

#include "checklib/language.h"
#include "checklib/text.h"

namespace checklib {

enum class ChoiceRead { Unset, Value, TooLong };

// Copies the value of the variable `name` (ASCII) into `buffer` with a terminating zero and
// its length in bytes into `length`. An empty value is a Value of length 0; a value that does
// not fit is TooLong and is never cut, so a choice is never misread.
ChoiceRead ReadChoice(const char* name, char* buffer, std::size_t capacity, std::size_t& length);

// CHECKLIB_LANG, read the one way every part reads it (RunChecker before a protocol's start,
// a tool before its check): Unset when unset or empty; Named with the language it names in
// `language`; Unknown otherwise, `value` then its value as it stands, or "..." when longer
// than any name (the judge machine's fault: RunChecker reports it, a tool's own messages
// keep their language).
enum class LanguageRead : std::uint8_t { Unset, Named, Unknown };
LanguageRead LanguageFromEnvironment(Language& language, Text& value);

}  // namespace checklib
