#include "checker/verify_answer.h"

#include <checklib/checklib.h>

#include "checker/messages.h"
#include "checker/rejections.h"
#include "checker/rule_choice.h"
#include "checker/strict_rule.h"
#include "geometry/plane.h"

namespace checker {

namespace {

using checklib::Join;
using checklib::DecimalText;

DecisionRecord& record = decisionRecord;

// K = 0 has no pieces and K = -32768 has no K - 1; beyond 51 or 50 the arrays end. Such a
// test is the test's fault, reported before anything is indexed with it.
bool PieceCountFits(std::int16_t k) { return k != 0 && k != -32768 && k <= kMaxCuts + 1; }
bool VertexCountFits(std::int16_t n) { return n >= 0 && n <= kMaxVertices; }

void RejectTest(std::string_view what, std::int16_t value, std::string_view range) {
  checklib::StreamError(checklib::inputFile, checklib::VerdictCheckerError, Join(what, DecimalText(value), range));
}

void ReadTest() {
  record.pieceCount = checklib::ReadInt16(checklib::inputFile);
  if (!PieceCountFits(record.pieceCount)) RejectTest(messages::kBadPieceCount, record.pieceCount, messages::kPieceCountRange);
  record.vertexCount = checklib::ReadInt16(checklib::inputFile);
  if (!VertexCountFits(record.vertexCount)) RejectTest(messages::kBadVertexCount, record.vertexCount, messages::kVertexCountRange);
  geometry::Point* vertices = record.vertices;
  for (int i = 1; i <= record.vertexCount; ++i) {
    vertices[i].x = checklib::ReadExtended(checklib::inputFile);
    vertices[i].y = checklib::ReadExtended(checklib::inputFile);
  }
  vertices[0] = vertices[record.vertexCount];
  vertices[record.vertexCount + 1] = vertices[1];
  record.testRead = true;
}

void ReadEnd(int end, int cut) {
  geometry::Point& point = record.ends[end][cut];
  point.x = checklib::ReadExtended(checklib::outputFile);
  point.y = checklib::ReadExtended(checklib::outputFile);
  ++record.endsRead;
}

// The classic rule: the end must lie on the line of some edge; the last such edge is kept.
void TestEndOnLine(int end, int cut) {
  const geometry::Point point = record.ends[end][cut];
  for (int k = 1; k <= record.vertexCount; ++k)
    if (checklib::Fabs(geometry::CrossAt(point, record.vertices[k], record.vertices[k + 1])) < geometry::Epsilon)
      record.endEdge[end][cut] = static_cast<std::int16_t>(k);
  if (record.endEdge[end][cut] == 0) RejectEnd(end, cut, messages::kNotOnPolygon);
}

bool SameEnds(int i, int j) {
  using geometry::SamePoint;
  const auto& ends = record.ends;
  return (SamePoint(ends[1][i], ends[1][j]) && SamePoint(ends[2][i], ends[2][j])) ||
         (SamePoint(ends[2][i], ends[1][j]) && SamePoint(ends[1][i], ends[2][j]));
}

// The classic rule: only whether the ends of the later cut lie strictly on both sides of
// the earlier cut's line.
bool CrossesOneSided(int i, int j) {
  const auto& ends = record.ends;
  const checklib::Extended d1 = geometry::CrossAt(ends[1][i], ends[2][i], ends[1][j]);
  const checklib::Extended d2 = geometry::CrossAt(ends[1][i], ends[2][i], ends[2][j]);
  if (!(d1 * d2 < -geometry::Epsilon)) return false;
  record.d1 = d1;
  record.d2 = d2;
  return true;
}

void TestClassicPair(int i, int j) {
  if (SameEnds(i, j)) RejectPair(Failure::Coinciding, i, j, messages::kCoincide);
  if (CrossesOneSided(i, j)) RejectPair(Failure::Crossing, i, j, messages::kCross);
}

// Each rule's tests, in the order the run meets them.
struct RuleTests {
  void (*end)(int end, int cut);
  void (*cut)(int cut);  // once both ends are read; nullptr: none
  void (*pair)(int first, int second);
};

constexpr RuleTests kRuleTests[] = {
    {TestEndOnLine, nullptr, TestClassicPair},            // CutRule::Classic
    {TestEndOnBoundary, TestCutInside, TestStrictPair},  // CutRule::Strict
};

}  // namespace

void ResetVerification() { ResetDecisionRecord(); }

void VerifyUnderRule(CutRule rule) {
  record.rule = rule;
  const RuleTests& tests = kRuleTests[static_cast<int>(rule)];
  ReadTest();
  const int cutCount = record.pieceCount - 1;
  for (int cut = 1; cut <= cutCount; ++cut) {
    ReadEnd(1, cut);
    tests.end(1, cut);
    ReadEnd(2, cut);
    tests.end(2, cut);
    if (tests.cut != nullptr) tests.cut(cut);
  }
  for (int i = 1; i <= cutCount; ++i) {
    for (int j = i + 1; j <= cutCount; ++j) {
      ++record.pairsTested;
      tests.pair(i, j);
    }
  }
  checklib::Finish(checklib::VerdictOk, checklib::Text());
}

void VerifyAnswer() { VerifyUnderRule(RuleFromEnvironment()); }

void VerifyAnswerByFlag() { VerifyUnderRule(RuleFromFlags()); }

void VerifyStrictAnswer() { VerifyUnderRule(CutRule::Strict); }

void VerifyClassicAnswer() { VerifyUnderRule(CutRule::Classic); }

}  // namespace checker
