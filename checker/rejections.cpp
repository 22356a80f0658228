#include "checker/rejections.h"

#include <checklib/checklib.h>

#include "checker/messages.h"
#include "geometry/int_to_text.h"

namespace cuts {

using checklib::Join;
using plane::IntToText;

void RejectEnd(int end, int cut, std::string_view why) {
  decisionRecord.failure = Failure::EndOffPolygon;
  decisionRecord.end = end;
  decisionRecord.cut = cut;
  checklib::Finish(checklib::VerdictWrongAnswer, Join(messages::kPoint, IntToText(end), messages::kOfCut, IntToText(cut), why));
}

void RejectCut(Failure failure, int cut, std::string_view why, int number) {
  DecisionRecord& record = decisionRecord;
  record.failure = failure;
  record.cut = cut;
  if (failure == Failure::TouchesVertex) record.vertex = number;
  else record.edge = number;
  const checklib::Text named = number != 0 ? IntToText(number) : checklib::Text();
  checklib::Finish(checklib::VerdictWrongAnswer, Join(messages::kCut, IntToText(cut), why, named));
}

void RejectPair(Failure failure, int i, int j, std::string_view why) {
  decisionRecord.failure = failure;
  decisionRecord.first = i;
  decisionRecord.second = j;
  checklib::Finish(checklib::VerdictWrongAnswer, Join(messages::kCuts, IntToText(i), messages::kAnd, IntToText(j), why));
}

void RejectEndOnCut(int end, int cut, int other) {
  DecisionRecord& record = decisionRecord;
  record.failure = Failure::EndOnCut;
  record.end = end;
  record.cut = cut;
  record.first = cut < other ? cut : other;
  record.second = cut < other ? other : cut;
  checklib::Finish(checklib::VerdictWrongAnswer, Join(messages::kPoint, IntToText(end), messages::kOfCut, IntToText(cut),
                                                      messages::kLiesOnCut, IntToText(other)));
}

}  // namespace cuts
