#pragma once
// What the verification is doing at each moment, kept so that a tool that lets the run end
// (a picture of the test) can tell which test decided and with which values. The
// verification only writes it; the verdict never depends on it. Allocates nothing.
#include <cstdint>

#include <checklib/extended.h>

namespace cuts {

enum class CheckStage : std::uint8_t {
  ReadingTest,   // K, N and the vertices
  TestingEnd,    // reading end `end` of cut `cut`, then testing it against the edges' lines
  TestingPair,   // cuts `first` < `second`: coincidence, then crossing
  AllPassed,     // every end and pair passed; only the trailing-output test is left
};

struct DecisionRecord {
  CheckStage stage;
  int end;
  int cut;
  int first;
  int second;
  bool crossingTested;  // d1 and d2 below belong to the pair `first`, `second`
  checklib::Extended d1;  // cross values of the later cut's ends against the earlier cut's line
  checklib::Extended d2;
};

extern DecisionRecord decisionRecord;

void RecordEndTest(int end, int cut);
void RecordPairTest(int first, int second);
void RecordCrossing(checklib::Extended d1, checklib::Extended d2);
void RecordAllPassed();

// Back to the start of a run, for harnesses that run several checks in one process.
void ResetDecisionRecord();

}  // namespace cuts
