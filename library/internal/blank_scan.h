#pragma once
// Counting the leading bytes of a buffer that belong to a character set and are not a
// byte 26: the inner loop of skipping, vectorised for the blanks.
#include <cstddef>

#include "checklib/char_set.h"

namespace checklib {

// Uses AVX2 where the processor has it (chosen once, at the first call); NEON on aarch64.
std::size_t CountLeadingBlanks(const unsigned char* bytes, std::size_t count);
// The baseline version, for tests and benchmarks on any processor: SSE2 on x86-64, the same
// as CountLeadingBlanks elsewhere.
std::size_t CountLeadingBlanksBaseline(const unsigned char* bytes, std::size_t count);
// Stops at a byte 26 too, even when the set holds it: the text ends there.
std::size_t CountLeadingMembers(const unsigned char* bytes, std::size_t count, const CharSet& set);

}  // namespace checklib
