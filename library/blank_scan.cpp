#include "library/blank_scan.h"

#include <emmintrin.h>

#include "library/check_stream.h"

namespace checklib {

std::size_t CountLeadingBlanks(const unsigned char* bytes, std::size_t count) {
  const __m128i tab = _mm_set1_epi8(9);
  const __m128i lineFeed = _mm_set1_epi8(10);
  const __m128i carriageReturn = _mm_set1_epi8(13);
  const __m128i space = _mm_set1_epi8(32);
  std::size_t done = 0;
  for (; done + 16 <= count; done += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + done));
    const __m128i blank = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(chunk, tab), _mm_cmpeq_epi8(chunk, lineFeed)),
        _mm_or_si128(_mm_cmpeq_epi8(chunk, carriageReturn), _mm_cmpeq_epi8(chunk, space)));
    const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(blank));
    if (mask != 0xFFFF) return done + static_cast<std::size_t>(__builtin_ctz(~mask));
  }
  while (done < count && BlankChars.Contains(bytes[done])) ++done;
  return done;
}

std::size_t CountLeadingMembers(const unsigned char* bytes, std::size_t count, const CharSet& set) {
  if (set == BlankChars) return CountLeadingBlanks(bytes, count);
  std::size_t done = 0;
  while (done < count && bytes[done] != EndMarker && set.Contains(bytes[done])) ++done;
  return done;
}

}  // namespace checklib
