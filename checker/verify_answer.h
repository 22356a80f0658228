#pragma once
// The cut checks: reads K, N and the polygon from the input file, then the K - 1 cuts from
// the output file, testing each end as soon as it is read; then every pair of cuts for
// coincidence and crossing. Ends the run through Finish on every path.
#include <cstdint>

#include "geometry/point.h"

namespace cuts {

inline constexpr int kMaxVertices = 50;
inline constexpr int kMaxCuts = 50;

// The test and the answer, zero until read.
extern std::int16_t PieceCount;                   // K
extern std::int16_t VertexCount;                  // N
extern plane::Point Vertices[kMaxVertices + 2];   // 1..N, with 0 = N and N + 1 = 1
extern plane::Point CutEnds[3][kMaxCuts + 1];     // [end 1..2][cut 1..50]
extern std::int16_t EndEdge[3][kMaxCuts + 1];     // last edge whose line holds the end; 0: none

[[noreturn]] void VerifyAnswer();

// Zeroes the test and the answer above, as at process start: a check that follows another
// in the same process must not see its ends or edges. A single run never needs it.
void ResetVerification();

}  // namespace cuts
