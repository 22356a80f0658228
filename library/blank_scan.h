#pragma once
// Counting the leading bytes of a buffer that belong to a character set and are not a
// byte 26: the inner loop of skipping, vectorised for the blanks.
#include <cstddef>

#include "library/char_set.h"

namespace checklib {

std::size_t CountLeadingBlanks(const unsigned char* bytes, std::size_t count);
std::size_t CountLeadingMembers(const unsigned char* bytes, std::size_t count, const CharSet& set);

}  // namespace checklib
