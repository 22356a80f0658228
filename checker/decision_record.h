#pragma once
// What one check read and decided, kept in one record: the verification fills it as it goes
// (the test, each end as soon as both its coordinates are read, each pair as its test
// starts, and the failure that ends the run), and a tool that lets the run end (a picture
// of the test) reads it afterwards instead of inferring anything from the verdict. The
// verdict never depends on it. Static storage; allocates nothing.
#include <cstdint>

#include <checklib/extended.h>

#include "geometry/point.h"

namespace checker {

inline constexpr int kMaxVertices = 50;
inline constexpr int kMaxCuts = 50;

enum class CutRule : std::uint8_t {
  Classic,  // each end on some edge's line; pairs: coincidence, then the one-sided crossing
  Strict,   // each end on the boundary, each cut inside, no two cuts meeting but at a common end
};

// The test that ended the run with a wrong answer; Nothing for every other ending.
enum class Failure : std::uint8_t {
  Nothing,
  EndOffPolygon,   // both rules: `end` of `cut` (`edge` names nothing)
  NoLength,        // strict: the ends of `cut` are the same point
  CrossesEdge,     // strict: `cut` crosses edge `edge` at `meeting`
  TouchesVertex,   // strict: vertex `vertex` lies on `cut` between its ends
  Outside,         // strict: the middle of `cut` (`meeting`) lies outside the polygon
  AlongBoundary,   // strict: the middle of `cut` (`meeting`) lies on edge `edge`
  Coinciding,      // both rules: cuts `first` and `second` have the same ends
  Crossing,        // classic: `second`'s ends on both sides of `first`'s line (d1, d2);
                   // strict: the two cross each other at `meeting`
  EndOnCut,        // strict: `end` of cut `cut` (one of the pair) lies on the other one, at `meeting`
  Overlapping,     // strict: the pair lies on one line and shares more than an end (`meeting`)
};

// A test of one cut (the strict rule's), or of a pair of cuts, decided.
constexpr bool IsCutFailure(Failure failure) {
  return failure == Failure::NoLength || failure == Failure::CrossesEdge || failure == Failure::TouchesVertex ||
         failure == Failure::Outside || failure == Failure::AlongBoundary;
}
constexpr bool IsPairFailure(Failure failure) {
  return failure == Failure::Coinciding || failure == Failure::Crossing || failure == Failure::EndOnCut ||
         failure == Failure::Overlapping;
}

struct DecisionRecord {
  CutRule rule;
  bool testRead;                                  // K, N and every vertex
  std::int16_t pieceCount;                        // K
  std::int16_t vertexCount;                       // N
  geometry::Point vertices[kMaxVertices + 2];        // 1..N, with 0 = N and N + 1 = 1
  geometry::Point ends[3][kMaxCuts + 1];             // [end 1..2][cut 1..50]
  std::int16_t endEdge[3][kMaxCuts + 1];          // last edge holding the end (the rule's sense); 0: none
  int endsRead;                                   // ends read whole, in order: end 1 of cut 1 first
  int pairsTested;                                // pairs whose test started, the deciding one included

  Failure failure;
  int end;
  int cut;
  int first;
  int second;
  int edge;
  int vertex;
  checklib::Extended d1;  // classic crossing: cross values of `second`'s ends against `first`'s line
  checklib::Extended d2;
  geometry::Point meeting;   // where the six failures that name it lie (checker/meeting_point.h)
};

extern DecisionRecord decisionRecord;

// Back to the start of a run, for harnesses that run several checks in one process.
void ResetDecisionRecord();

}  // namespace checker
