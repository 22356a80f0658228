#include "checker/decision_record.h"

namespace cuts {

DecisionRecord decisionRecord;

void ResetDecisionRecord() { decisionRecord = DecisionRecord{}; }

}  // namespace cuts
