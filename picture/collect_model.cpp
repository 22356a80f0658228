#include "picture/collect_model.h"

#include <cmath>

#include "checker/decision_record.h"
#include "checker/verify_answer.h"
#include "geometry/plane.h"
#include "picture/pieces.h"

namespace picture {
namespace {

using cuts::CheckStage;

// How many ends the run read whole: every end before the one being read, and that one too
// when it was tested (its test decided the wrong answer).
int EndsRead(const cuts::DecisionRecord& record, int cutCount, VerdictKind verdict) {
  switch (record.stage) {
    case CheckStage::ReadingTest: return 0;
    case CheckStage::TestingEnd: {
      const int before = 2 * (record.cut - 1) + (record.end - 1);
      return before + (verdict == VerdictKind::WrongAnswer ? 1 : 0);
    }
    default: return 2 * cutCount;
  }
}

// The checker's own cross value, exactly, as a long double to show.
long double AbsCross(plane::Point c, plane::Point a, plane::Point b) {
  return checklib::ToLongDouble(checklib::Fabs(plane::CrossAt(c, a, b)));
}

CutEndSeen SeeEnd(int end, int cut, int vertexCount) {
  CutEndSeen seen;
  seen.point = cuts::CutEnds[end][cut];
  seen.edge = cuts::EndEdge[end][cut];
  long double nearest = INFINITY;
  for (int k = 1; k <= vertexCount; ++k) {
    const long double value = AbsCross(seen.point, cuts::Vertices[k], cuts::Vertices[k + 1]);
    if (value < nearest || seen.nearestEdge == 0) {
      nearest = value;
      seen.nearestEdge = k;
    }
  }
  seen.absCross = seen.edge > 0 && seen.edge <= vertexCount
                      ? AbsCross(seen.point, cuts::Vertices[seen.edge], cuts::Vertices[seen.edge + 1])
                      : nearest;
  return seen;
}

int PairIndex(int first, int second, int cutCount) {
  int index = 0;
  for (int i = 1; i < first; ++i) index += cutCount - i;
  return index + (second - first);
}

void AddPieces(PictureModel& model) {
  if (model.verdict != VerdictKind::Accepted || !model.testRead) return;
  std::vector<CutSegment> segments;
  for (const CutSeen& cut : model.cuts) segments.emplace_back(ToDraw(cut.ends[0].point), ToDraw(cut.ends[1].point));
  std::vector<DrawPoint> polygon;
  for (const plane::Point& vertex : model.vertices) polygon.push_back(ToDraw(vertex));
  PiecesOutcome outcome = SplitIntoPieces(polygon, segments);
  model.piecesShown = outcome.defined;
  model.piecesNote = outcome.note;
  model.pieces = std::move(outcome.pieces);
  model.polygonArea = outcome.polygonArea;
  if (model.pieceCount > 0) model.share = outcome.polygonArea / model.pieceCount;
}

}  // namespace

PictureModel CollectModel(const CapturedVerdict& verdict) {
  const cuts::DecisionRecord& record = cuts::decisionRecord;
  PictureModel model;
  model.verdict = verdict.kind;
  model.description = verdict.description;
  model.comment = verdict.comment;
  model.testRead = record.stage != CheckStage::ReadingTest;
  if (!model.testRead) return model;

  model.pieceCount = cuts::PieceCount;
  model.vertexCount = cuts::VertexCount;
  for (int i = 1; i <= model.vertexCount; ++i) model.vertices.push_back(cuts::Vertices[i]);

  const int cutCount = model.pieceCount > 1 ? model.pieceCount - 1 : 0;
  const int endsRead = EndsRead(record, cutCount, verdict.kind);
  for (int cut = 1; 2 * (cut - 1) < endsRead; ++cut) {
    CutSeen seen;
    seen.number = cut;
    seen.endsRead = endsRead - 2 * (cut - 1) >= 2 ? 2 : 1;
    for (int end = 1; end <= seen.endsRead; ++end) seen.ends[end - 1] = SeeEnd(end, cut, model.vertexCount);
    model.cuts.push_back(seen);
  }

  if (record.stage == CheckStage::TestingPair) model.pairsTested = PairIndex(record.first, record.second, cutCount);
  if (record.stage == CheckStage::AllPassed) model.pairsTested = cutCount * (cutCount - 1) / 2;

  if (verdict.kind == VerdictKind::WrongAnswer) {
    Decision& decision = model.decision;
    if (record.stage == CheckStage::TestingEnd) {
      decision.kind = Deciding::EndOffPolygon;
      decision.end = record.end;
      decision.cut = record.cut;
    } else if (record.stage == CheckStage::TestingPair) {
      decision.kind = record.crossingTested ? Deciding::Crossing : Deciding::Coinciding;
      decision.first = record.first;
      decision.second = record.second;
      decision.d1 = checklib::ToLongDouble(record.d1);
      decision.d2 = checklib::ToLongDouble(record.d2);
    }
  }
  AddPieces(model);
  return model;
}

}  // namespace picture
