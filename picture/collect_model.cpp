#include "picture/collect_model.h"

#include <cmath>

#include <checklib/language.h>

#include "checker/decision_record.h"
#include "geometry/plane.h"
#include "picture/pieces.h"

namespace picture {
namespace {

// The checker's own cross value, exactly, as a long double to show.
long double AbsCross(geometry::Point c, geometry::Point a, geometry::Point b) {
  return checklib::ToLongDouble(checklib::Fabs(geometry::CrossAt(c, a, b)));
}

// Of several equally near edge lines the lowest-numbered one is named: the first the reader
// meets walking the polygon from vertex 1. Looked for only where asked (`nearest`) and where
// no line holds the end.
CutEndSeen SeeEnd(const checker::DecisionRecord& record, int end, int cut, bool nearest) {
  CutEndSeen seen;
  seen.point = record.ends[end][cut];
  seen.edge = record.endEdge[end][cut];
  if (seen.edge > 0 && seen.edge <= record.vertexCount && !nearest) {
    seen.absCross = AbsCross(seen.point, record.vertices[seen.edge], record.vertices[seen.edge + 1]);
    return seen;
  }
  long double nearestCross = INFINITY;
  for (int k = 1; k <= record.vertexCount; ++k) {
    const long double value = AbsCross(seen.point, record.vertices[k], record.vertices[k + 1]);
    if (value < nearestCross || seen.nearestEdge == 0) {
      nearestCross = value;
      seen.nearestEdge = k;
    }
  }
  seen.absCross = seen.edge > 0 && seen.edge <= record.vertexCount
                      ? AbsCross(seen.point, record.vertices[seen.edge], record.vertices[seen.edge + 1])
                      : nearestCross;
  return seen;
}

void AddPieces(PictureModel& model) {
  if (model.verdict != VerdictKind::Accepted || !model.testRead) return;
  std::vector<CutSegment> segments;
  segments.reserve(model.cuts.size());
  for (const CutSeen& cut : model.cuts) segments.emplace_back(ToDraw(cut.ends[0].point), ToDraw(cut.ends[1].point));
  std::vector<DrawPoint> polygon;
  polygon.reserve(model.vertices.size());
  for (const geometry::Point& vertex : model.vertices) polygon.push_back(ToDraw(vertex));
  PiecesOutcome outcome = SplitIntoPieces(polygon, segments);
  model.piecesShown = outcome.defined;
  model.piecesNote = outcome.Note(model.language);
  model.pieces = std::move(outcome.pieces);
  model.polygonArea = outcome.polygonArea;
  if (model.pieceCount > 0) model.share = outcome.polygonArea / model.pieceCount;
}

}  // namespace

PictureModel CollectModel(const CheckSeen& seen, bool nearestOfEveryEnd) {
  const CapturedVerdict& verdict = seen.verdict;
  const checker::DecisionRecord& record = seen.record;
  PictureModel model;
  model.verdict = verdict.kind;
  model.description = verdict.description;
  model.comment = verdict.comment;
  model.language = seen.language;
  model.strict = record.rule == checker::CutRule::Strict;
  model.testRead = record.testRead;
  if (!model.testRead) return model;

  model.pieceCount = record.pieceCount;
  model.vertexCount = record.vertexCount;
  model.vertices.assign(record.vertices + 1, record.vertices + 1 + model.vertexCount);

  model.cuts.reserve(static_cast<std::size_t>((record.endsRead + 1) / 2));
  for (int cut = 1; 2 * (cut - 1) < record.endsRead; ++cut) {
    CutSeen seen;
    seen.number = cut;
    seen.endsRead = record.endsRead - 2 * (cut - 1) >= 2 ? 2 : 1;
    // The end that failed is held by no edge: its nearest is always looked for.
    for (int end = 1; end <= seen.endsRead; ++end) seen.ends[end - 1] = SeeEnd(record, end, cut, nearestOfEveryEnd);
    model.cuts.push_back(seen);
  }
  model.pairsTested = record.pairsTested;

  // Only a wrong answer was decided by a test of the answer; on any other ending a failure
  // left in the record would be a harness's leftover.
  if (verdict.kind == VerdictKind::WrongAnswer) {
    Decision& decision = model.decision;
    decision.kind = record.failure;
    decision.end = record.end;
    decision.cut = record.cut;
    decision.first = record.first;
    decision.second = record.second;
    decision.edge = record.edge;
    decision.vertex = record.vertex;
    decision.meeting = ToDraw(record.meeting);
    if (decision.kind == checker::Failure::Crossing && !model.strict) {
      decision.d1 = checklib::ToLongDouble(record.d1);
      decision.d2 = checklib::ToLongDouble(record.d2);
    }
  }
  AddPieces(model);
  return model;
}

}  // namespace picture
