#include "library/internal/blank_scan.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define CHECKLIB_BLANK_SCAN_X86 1
#elif defined(__aarch64__)
#include <arm_neon.h>
#endif

#include <cstdint>

#include "checklib/check_stream.h"
#include "platform/processor_features.h"

namespace checklib {
namespace {

// A byte is a blank exactly when it equals the entry of this table at its low four bits:
// 32 at 0, 9, 10 and 13 at their own places, and 0 elsewhere (a 0 byte has low bits 0,
// where the entry is 32). A shuffle gives 0 for bytes of 128 and above, which are no blanks.
#define CHECKLIB_BLANK_TABLE 32, 0, 0, 0, 0, 0, 0, 0, 0, 9, 10, 0, 0, 13, 0, 0

std::size_t FinishScalar(const unsigned char* bytes, std::size_t done, std::size_t count) {
  while (done < count && BlankChars.Contains(bytes[done])) ++done;
  return done;
}

std::size_t FinishTokenScalar(const unsigned char* bytes, std::size_t done, std::size_t count) {
  while (done < count && bytes[done] != EndMarker && !BlankChars.Contains(bytes[done])) ++done;
  return done;
}

#if CHECKLIB_BLANK_SCAN_X86

std::size_t CountLeadingBlanksSse2(const unsigned char* bytes, std::size_t count) {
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
  return FinishScalar(bytes, done, count);
}

std::size_t CountTokenBytesSse2(const unsigned char* bytes, std::size_t count) {
  const __m128i tab = _mm_set1_epi8(9);
  const __m128i lineFeed = _mm_set1_epi8(10);
  const __m128i carriageReturn = _mm_set1_epi8(13);
  const __m128i space = _mm_set1_epi8(32);
  const __m128i end = _mm_set1_epi8(static_cast<char>(EndMarker));
  std::size_t done = 0;
  for (; done + 16 <= count; done += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + done));
    const __m128i stop = _mm_or_si128(
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, tab), _mm_cmpeq_epi8(chunk, lineFeed)),
                     _mm_or_si128(_mm_cmpeq_epi8(chunk, carriageReturn), _mm_cmpeq_epi8(chunk, space))),
        _mm_cmpeq_epi8(chunk, end));
    const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(stop));
    if (mask != 0) return done + static_cast<std::size_t>(__builtin_ctz(mask));
  }
  return FinishTokenScalar(bytes, done, count);
}

__attribute__((target("avx2"))) inline __m256i BlankMask(__m256i chunk) {
  const __m256i table = _mm256_setr_epi8(CHECKLIB_BLANK_TABLE, CHECKLIB_BLANK_TABLE);
  return _mm256_cmpeq_epi8(_mm256_shuffle_epi8(table, chunk), chunk);
}

__attribute__((target("avx2"))) std::size_t CountLeadingBlanksAvx2(const unsigned char* bytes, std::size_t count) {
  std::size_t done = 0;
  // Four vectors a round: the common case is a long run of blanks.
  for (; done + 128 <= count; done += 128) {
    const auto* at = reinterpret_cast<const __m256i*>(bytes + done);
    const __m256i all = _mm256_and_si256(
        _mm256_and_si256(BlankMask(_mm256_loadu_si256(at)), BlankMask(_mm256_loadu_si256(at + 1))),
        _mm256_and_si256(BlankMask(_mm256_loadu_si256(at + 2)), BlankMask(_mm256_loadu_si256(at + 3))));
    if (_mm256_movemask_epi8(all) != -1) break;
  }
  for (; done + 32 <= count; done += 32) {
    const __m256i chunk = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + done));
    const auto mask = static_cast<std::uint32_t>(_mm256_movemask_epi8(BlankMask(chunk)));
    if (mask != 0xFFFFFFFFu) return done + static_cast<std::size_t>(__builtin_ctz(~mask));
  }
  return FinishScalar(bytes, done, count);
}

__attribute__((target("avx2"))) std::size_t CountTokenBytesAvx2(const unsigned char* bytes, std::size_t count) {
  const __m256i end = _mm256_set1_epi8(static_cast<char>(EndMarker));
  std::size_t done = 0;
  for (; done + 32 <= count; done += 32) {
    const __m256i chunk = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + done));
    const __m256i stop = _mm256_or_si256(BlankMask(chunk), _mm256_cmpeq_epi8(chunk, end));
    const auto mask = static_cast<std::uint32_t>(_mm256_movemask_epi8(stop));
    if (mask != 0) return done + static_cast<std::size_t>(__builtin_ctz(mask));
  }
  return FinishTokenScalar(bytes, done, count);
}

#undef CHECKLIB_BLANK_TABLE

using Counter = std::size_t (*)(const unsigned char*, std::size_t);

struct Counters {
  Counter blanks;
  Counter tokenBytes;
};

// One thread: a plain lazily set record needs no guarded initialisation.
const Counters& ChosenCounters() {
  static Counters counters{};
  if (counters.blanks == nullptr)
    counters = platform::ProcessorHasAvx2() ? Counters{CountLeadingBlanksAvx2, CountTokenBytesAvx2}
                                            : Counters{CountLeadingBlanksSse2, CountTokenBytesSse2};
  return counters;
}

}  // namespace

std::size_t CountLeadingBlanks(const unsigned char* bytes, std::size_t count) {
  return ChosenCounters().blanks(bytes, count);
}

std::size_t CountLeadingTokenBytes(const unsigned char* bytes, std::size_t count) {
  return ChosenCounters().tokenBytes(bytes, count);
}

std::size_t CountLeadingBlanksBaseline(const unsigned char* bytes, std::size_t count) {
  return CountLeadingBlanksSse2(bytes, count);
}

std::size_t CountLeadingTokenBytesBaseline(const unsigned char* bytes, std::size_t count) {
  return CountTokenBytesSse2(bytes, count);
}

#else

}  // namespace

std::size_t CountLeadingBlanks(const unsigned char* bytes, std::size_t count) {
  std::size_t done = 0;
#if defined(__aarch64__)
  // Sixteen bytes a step while all are blanks; the scalar loop finds the first that is not.
  const uint8x16_t tab = vdupq_n_u8(9);
  const uint8x16_t lineFeed = vdupq_n_u8(10);
  const uint8x16_t carriageReturn = vdupq_n_u8(13);
  const uint8x16_t space = vdupq_n_u8(32);
  for (; done + 16 <= count; done += 16) {
    const uint8x16_t chunk = vld1q_u8(bytes + done);
    const uint8x16_t blank = vorrq_u8(vorrq_u8(vceqq_u8(chunk, tab), vceqq_u8(chunk, lineFeed)),
                                      vorrq_u8(vceqq_u8(chunk, carriageReturn), vceqq_u8(chunk, space)));
    if (vminvq_u8(blank) != 0xFF) break;
  }
#endif
  return FinishScalar(bytes, done, count);
}

std::size_t CountLeadingBlanksBaseline(const unsigned char* bytes, std::size_t count) {
  return CountLeadingBlanks(bytes, count);
}

std::size_t CountLeadingTokenBytes(const unsigned char* bytes, std::size_t count) {
  return FinishTokenScalar(bytes, 0, count);
}

std::size_t CountLeadingTokenBytesBaseline(const unsigned char* bytes, std::size_t count) {
  return FinishTokenScalar(bytes, 0, count);
}

#endif

std::size_t CountLeadingOthers(const unsigned char* bytes, std::size_t count, const CharSet& set) {
  if (set == BlankChars) return CountLeadingTokenBytes(bytes, count);
  std::size_t done = 0;
  while (done < count && bytes[done] != EndMarker && !set.Contains(bytes[done])) ++done;
  return done;
}

std::size_t CountLeadingMembers(const unsigned char* bytes, std::size_t count, const CharSet& set) {
  if (set == BlankChars) return CountLeadingBlanks(bytes, count);
  std::size_t done = 0;
  while (done < count && bytes[done] != EndMarker && set.Contains(bytes[done])) ++done;
  return done;
}

}  // namespace checklib
