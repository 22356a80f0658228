/*
 * Turns a finished PictureModel into lines of text without changing it. LegendLines appends to one
 * vector and can return early twice: with a single line when the test was not read, and after the
 * decision when the verdict is not Accepted. DecisionLine adds at most one line, chosen by the
 * kind of failure and, for some kinds, by the rule in force. The wording comes from
 * messages::legend through Fill, so the order of the values here must match the order of the `{}`
 * there.
 */
#include "picture/legend.h"

#include "picture/messages.h"
#include "picture/xml_text.h"

namespace picture {
namespace {

using checker::Failure;

namespace words = messages::legend;

std::string N(long long value) { return std::to_string(value); }

void DecisionLine(const PictureModel& model, std::vector<std::string>& lines) {
  // The views point into strings that N makes for the one call and that die at the end of the full
  // expression, so the list must not be kept.
  const auto say = [&model](Words text, std::initializer_list<std::string_view> values = {}) {
    return Fill(model.language, text, values);
  };
  const Decision& d = model.decision;
  switch (d.kind) {
    case Failure::EndOffPolygon: {
      // Cut and end numbers count from 1: end 2 of cut 3 is cuts[2].ends[1].
      const CutEndSeen& end = model.cuts[static_cast<std::size_t>(d.cut - 1)].ends[d.end - 1];
      const std::string which = say(words::kWhichEnd, {N(d.end), N(d.cut)});
      // Edge 0 stands for no edge at all and is tested first, as the other texts name an edge and
      // its |cross|.
      if (end.nearestEdge == 0)
        lines.push_back(say(words::kNoEdges, {which}));
      else if (!model.strict)
        lines.push_back(say(words::kOffEveryLine, {which, N(end.nearestEdge), ShortReal(end.absCross)}));
      else if (end.absCross < 1e-6)
        // The strict rule's end may lie on a line and still miss the edge: beyond its vertices.
        lines.push_back(say(words::kBeyondEdge, {which, N(end.nearestEdge), ShortReal(end.absCross)}));
      else
        lines.push_back(say(words::kOffEveryEdge, {which, N(end.nearestEdge), ShortReal(end.absCross)}));
      return;
    }
    case Failure::Coinciding:
      lines.push_back(say(words::kCoinciding, {N(d.first), N(d.second), N(d.second)}));
      return;
    // The classic text names the second cut first, since d1 and d2 belong to its ends. The product
    // is taken before rounding: 2 and -3 show -6.
    case Failure::Crossing:
      if (model.strict)
        lines.push_back(say(words::kStrictCrossing, {N(d.first), N(d.second)}));
      else
        lines.push_back(say(words::kClassicCrossing,
                            {N(d.second), N(d.first), ShortReal(d.d1), ShortReal(d.d2), ShortReal(d.d1 * d.d2)}));
      return;
    case Failure::NoLength: lines.push_back(say(words::kNoLength, {N(d.cut)})); return;
    case Failure::CrossesEdge: lines.push_back(say(words::kCrossesEdge, {N(d.cut), N(d.edge)})); return;
    case Failure::TouchesVertex: lines.push_back(say(words::kTouchesVertex, {N(d.cut), N(d.vertex)})); return;
    case Failure::Outside: lines.push_back(say(words::kOutside, {N(d.cut)})); return;
    case Failure::AlongBoundary: lines.push_back(say(words::kAlongEdge, {N(d.cut), N(d.edge)})); return;
    // The decision names the cut whose end it is; the other of the pair is worked out. With first
    // 2, second 5 and cut 5, the text ends with cut 2.
    case Failure::EndOnCut:
      lines.push_back(say(words::kEndOnCut, {N(d.end), N(d.cut), N(d.cut == d.first ? d.second : d.first)}));
      return;
    case Failure::Overlapping: lines.push_back(say(words::kOverlapping, {N(d.first), N(d.second)})); return;
    case Failure::Nothing: return;
  }
}

}  // namespace

std::string ShortReal(long double value) { return RealText(value, 6); }

std::string PieceLabel(const PictureModel& model, const Piece& piece) {
  std::string label;
  label.reserve(40);  // "-1.23457e+4931 (1.23e+4931 %)": grown once, not per part
  label.append(ShortReal(piece.area));
  // A polygon without positive area gets no percentage, which also keeps the division from zero.
  // Area 1 of 3 gives "1 (33.3 %)".
  if (model.polygonArea > 0) label.append(" (").append(RealText(piece.area / model.polygonArea * 100, 3)).append(" %)");
  return label;
}

std::vector<std::string> LegendLines(const PictureModel& model) {
  const checklib::Language language = model.language;
  std::vector<std::string> lines;
  if (!model.testRead) {
    lines.push_back(Fill(language, words::kUnread));
    return lines;
  }
  lines.push_back(Fill(language, words::kCounts, {N(model.pieceCount), N(model.vertexCount), N(static_cast<long long>(model.cuts.size()))}));
  if (model.strict) lines.push_back(Fill(language, words::kStrictRule));
  lines.push_back(Fill(language, words::kKey));
  DecisionLine(model, lines);
  if (model.verdict != VerdictKind::Accepted) return lines;
  if (model.piecesShown) {
    const auto count = static_cast<long long>(model.pieces.size());
    lines.push_back(Fill(language, words::kPieces,
                         {PieceCount(language, count), ShortReal(model.polygonArea), ShortReal(model.share)}));
    // With K = 4 and 5 pieces found, the classic rule gets this extra line.
    if (!model.strict && count != model.pieceCount)
      lines.push_back(Fill(language, words::kUncounted, {PieceCount(language, count), N(model.pieceCount)}));
  } else if (!model.piecesNote.empty()) {
    lines.push_back(Fill(language, words::kPiecesHidden, {model.piecesNote}));
  }
  return lines;
}

}  // namespace picture
