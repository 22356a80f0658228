#pragma once
// Verdict codes: a signed 8-bit number. 3 and 4 are not verdicts (Finish turns them into a
// checker failure); every value other than 0..5 is a partial verdict scoring code - 6, a
// score shown as a number for every code but 6, whose line shows none.
#include <cstdint>

namespace checklib {

using VerdictCode = std::int8_t;

inline constexpr VerdictCode VerdictOk = 0;
inline constexpr VerdictCode VerdictWrongAnswer = 1;
inline constexpr VerdictCode VerdictPresentationError = 2;
inline constexpr VerdictCode VerdictCheckerError = 5;
inline constexpr VerdictCode VerdictPartial = 6;  // the lowest score; any other value scores too

}  // namespace checklib
