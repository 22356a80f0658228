#pragma once
// A run's own choices from the environment (a rule, a language): the checker's command line is
// fixed by the judging system, so a choice that no judge passes as an argument comes from a
// variable. Allocates nothing: the value is copied into the caller's buffer.

#include <cstddef>

namespace checklib {

enum class ChoiceRead { Unset, Value, TooLong };

// Copies the value of the variable `name` (ASCII) into `buffer` with a terminating zero and
// its length in bytes into `length`. An empty value is a Value of length 0; a value that does
// not fit is TooLong and is never cut, so a choice is never misread.
ChoiceRead ReadChoice(const char* name, char* buffer, std::size_t capacity, std::size_t& length);

}  // namespace checklib
