#include "checker/verify_answer.h"

#include <cstring>

#include <checklib/checklib.h>

#include "checker/decision_record.h"
#include "checker/messages.h"
#include "geometry/int_to_text.h"
#include "geometry/plane.h"

namespace cuts {

std::int16_t PieceCount;
std::int16_t VertexCount;
plane::Point Vertices[kMaxVertices + 2];
plane::Point CutEnds[3][kMaxCuts + 1];
std::int16_t EndEdge[3][kMaxCuts + 1];

namespace {

using checklib::Join;
using plane::IntToText;

// K = 0 has no pieces and K = -32768 has no K - 1; beyond 51 or 50 the arrays end. Such a
// test is the test's fault, reported before anything is indexed with it.
bool PieceCountFits(std::int16_t k) { return k != 0 && k != -32768 && k <= kMaxCuts + 1; }
bool VertexCountFits(std::int16_t n) { return n >= 0 && n <= kMaxVertices; }

void RejectTest(std::string_view what, std::int16_t value, std::string_view range) {
  checklib::StreamError(checklib::inputFile, checklib::VerdictCheckerError, Join(what, IntToText(value), range));
}

void ReadTest() {
  PieceCount = checklib::ReadInt16(checklib::inputFile);
  if (!PieceCountFits(PieceCount)) RejectTest(messages::kBadPieceCount, PieceCount, messages::kPieceCountRange);
  VertexCount = checklib::ReadInt16(checklib::inputFile);
  if (!VertexCountFits(VertexCount)) RejectTest(messages::kBadVertexCount, VertexCount, messages::kVertexCountRange);
  for (int i = 1; i <= VertexCount; ++i) {
    Vertices[i].x = checklib::ReadExtended(checklib::inputFile);
    Vertices[i].y = checklib::ReadExtended(checklib::inputFile);
  }
  Vertices[0] = Vertices[VertexCount];
  Vertices[VertexCount + 1] = Vertices[1];
}

// The end is read and must lie on the line of some edge; the last such edge is kept.
void ReadAndTestEnd(int end, int cut) {
  RecordEndTest(end, cut);
  plane::Point& point = CutEnds[end][cut];
  point.x = checklib::ReadExtended(checklib::outputFile);
  point.y = checklib::ReadExtended(checklib::outputFile);
  for (int k = 1; k <= VertexCount; ++k)
    if (checklib::Fabs(plane::CrossAt(point, Vertices[k], Vertices[k + 1])) < plane::Epsilon)
      EndEdge[end][cut] = static_cast<std::int16_t>(k);
  if (EndEdge[end][cut] == 0)
    checklib::Finish(checklib::VerdictWrongAnswer,
                     Join(messages::kPoint, IntToText(end), messages::kOfCut, IntToText(cut), messages::kNotOnPolygon));
}

bool SameEnds(int i, int j) {
  using plane::SamePoint;
  return (SamePoint(CutEnds[1][i], CutEnds[1][j]) && SamePoint(CutEnds[2][i], CutEnds[2][j])) ||
         (SamePoint(CutEnds[2][i], CutEnds[1][j]) && SamePoint(CutEnds[1][i], CutEnds[2][j]));
}

// Only whether the ends of the later cut lie strictly on both sides of the earlier cut's line.
bool Crosses(int i, int j) {
  const checklib::Extended d1 = plane::CrossAt(CutEnds[1][i], CutEnds[2][i], CutEnds[1][j]);
  const checklib::Extended d2 = plane::CrossAt(CutEnds[1][i], CutEnds[2][i], CutEnds[2][j]);
  RecordCrossing(d1, d2);
  return d1 * d2 < -plane::Epsilon;
}

[[noreturn]] void RejectPair(int i, int j, std::string_view verdict) {
  checklib::Finish(checklib::VerdictWrongAnswer, Join(messages::kCuts, IntToText(i), messages::kAnd, IntToText(j), verdict));
}

}  // namespace

void ResetVerification() {
  PieceCount = 0;
  VertexCount = 0;
  std::memset(static_cast<void*>(Vertices), 0, sizeof Vertices);
  std::memset(static_cast<void*>(CutEnds), 0, sizeof CutEnds);
  std::memset(static_cast<void*>(EndEdge), 0, sizeof EndEdge);
  ResetDecisionRecord();
}

void VerifyAnswer() {
  ReadTest();
  const int cutCount = PieceCount - 1;
  for (int cut = 1; cut <= cutCount; ++cut) {
    ReadAndTestEnd(1, cut);
    ReadAndTestEnd(2, cut);
  }
  for (int i = 1; i <= cutCount; ++i) {
    for (int j = i + 1; j <= cutCount; ++j) {
      RecordPairTest(i, j);
      if (SameEnds(i, j)) RejectPair(i, j, messages::kCoincide);
      if (Crosses(i, j)) RejectPair(i, j, messages::kCross);
    }
  }
  RecordAllPassed();
  checklib::Finish(checklib::VerdictOk, checklib::Text());
}

}  // namespace cuts
