#include "checker/decision_record.h"

namespace cuts {

DecisionRecord decisionRecord;

void RecordEndTest(int end, int cut) {
  decisionRecord.stage = CheckStage::TestingEnd;
  decisionRecord.end = end;
  decisionRecord.cut = cut;
}

void RecordPairTest(int first, int second) {
  decisionRecord.stage = CheckStage::TestingPair;
  decisionRecord.first = first;
  decisionRecord.second = second;
  decisionRecord.crossingTested = false;
}

void RecordCrossing(checklib::Extended d1, checklib::Extended d2) {
  decisionRecord.crossingTested = true;
  decisionRecord.d1 = d1;
  decisionRecord.d2 = d2;
}

void RecordAllPassed() { decisionRecord.stage = CheckStage::AllPassed; }

void ResetDecisionRecord() { decisionRecord = DecisionRecord{}; }

}  // namespace cuts
