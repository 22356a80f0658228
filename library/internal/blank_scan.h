#pragma once
// Counting the leading bytes of a buffer that belong to a character set, or to its
// complement, and are not a byte 26: the inner loops of skipping and of taking a token,
// vectorised for the blanks.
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

// The bytes that are neither blanks nor a byte 26, by the same choice of vector code (and
// the baseline version beside it).
std::size_t CountLeadingTokenBytes(const unsigned char* bytes, std::size_t count);
std::size_t CountLeadingTokenBytesBaseline(const unsigned char* bytes, std::size_t count);
// The bytes that are not in the set and are not a byte 26: the rest of a token.
std::size_t CountLeadingOthers(const unsigned char* bytes, std::size_t count, const CharSet& set);

}  // namespace checklib
