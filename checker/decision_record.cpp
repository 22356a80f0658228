/*
 * Defines the one decision record and resets it to zeros.
 */
#include "checker/decision_record.h"

namespace checker {

DecisionRecord decisionRecord;

void ResetDecisionRecord() { decisionRecord = DecisionRecord{}; }

}  // namespace checker
