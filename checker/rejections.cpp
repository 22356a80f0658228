/*
 * Turns a failed test into a filled decision record and a wrong-answer verdict. Each rejection
 * first stores the failure and the numbers it concerns, then derives the meeting point from the
 * cut ends already in the record, and last calls Finish. Finish does not return, so anything to be
 * recorded has to be written before it.
 */
#include "checker/rejections.h"

#include <checklib/checklib.h>

#include "checker/meeting_point.h"
#include "checker/messages.h"

namespace checker {

using checklib::Join;
using checklib::DecimalText;

namespace {

const geometry::Point& RecordedEnd(int end, int cut) { return decisionRecord.ends[end][cut]; }

// Where the failing test found what it found: the one home of `meeting`.
geometry::Point CutMeeting(Failure failure, int cut, int number) {
  const DecisionRecord& record = decisionRecord;
  const geometry::Point a = RecordedEnd(1, cut), b = RecordedEnd(2, cut);
  // The last edge needs no special case: the vertex after N is a stored copy of vertex 1.
  if (failure == Failure::CrossesEdge) return LinesMeet(a, b, record.vertices[number], record.vertices[number + 1]);
  if (failure == Failure::Outside || failure == Failure::AlongBoundary) return MiddleOf(a, b);
  // The other cut failures name no meeting point and leave it at zero.
  return {};
}

geometry::Point PairMeeting(Failure failure, int i, int j) {
  const geometry::Point a = RecordedEnd(1, i), b = RecordedEnd(2, i), c = RecordedEnd(1, j), d = RecordedEnd(2, j);
  // Under the classic rule a crossing gets no meeting point.
  if (failure == Failure::Crossing && decisionRecord.rule == CutRule::Strict) return LinesMeet(a, b, c, d);
  if (failure == Failure::Overlapping) return MiddleOfCommonPart(a, b, c, d);
  return {};
}

}  // namespace

void RejectEnd(int end, int cut, std::string_view why) {
  decisionRecord.failure = Failure::EndOffPolygon;
  decisionRecord.end = end;
  decisionRecord.cut = cut;
  checklib::Finish(checklib::VerdictWrongAnswer, Join(messages::kPoint, DecimalText(end), messages::kOfCut, DecimalText(cut), why));
}

void RejectCut(Failure failure, int cut, std::string_view why, int number) {
  DecisionRecord& record = decisionRecord;
  record.failure = failure;
  record.cut = cut;
  // Every other failure writes its number to edge, so one without a number stores 0 there.
  if (failure == Failure::TouchesVertex) record.vertex = number;
  else record.edge = number;
  record.meeting = CutMeeting(failure, cut, number);
  // Zero means no number, and the comment then ends after the reason.
  const checklib::Text named = number != 0 ? DecimalText(number) : checklib::Text();
  checklib::Finish(checklib::VerdictWrongAnswer, Join(messages::kCut, DecimalText(cut), why, named));
}

void RejectPair(Failure failure, int i, int j, std::string_view why) {
  decisionRecord.failure = failure;
  decisionRecord.first = i;
  decisionRecord.second = j;
  decisionRecord.meeting = PairMeeting(failure, i, j);
  checklib::Finish(checklib::VerdictWrongAnswer, Join(messages::kCuts, DecimalText(i), messages::kAnd, DecimalText(j), why));
}

void RejectEndOnCut(int end, int cut, int other) {
  DecisionRecord& record = decisionRecord;
  record.failure = Failure::EndOnCut;
  record.end = end;
  record.cut = cut;
  // The pair is stored with the lower number first, whichever cut owns the end: end 1 of cut 5 on
  // cut 2 gives first 2 and second 5, while cut stays 5.
  record.first = cut < other ? cut : other;
  record.second = cut < other ? other : cut;
  record.meeting = RecordedEnd(end, cut);
  checklib::Finish(checklib::VerdictWrongAnswer, Join(messages::kPoint, DecimalText(end), messages::kOfCut, DecimalText(cut),
                                                      messages::kLiesOnCut, DecimalText(other)));
}

}  // namespace checker
