/*
 * Puts the model's outcome into sentences for the legend. LegendLines sets the order: the counts,
 * the rule if it is the strict one, the key to the marks, the reason for the decision, and for an
 * accepted answer a line on its pieces. DecisionLine supplies the reason, adding one line at most.
 * The texts are filled by position, so the order of the values in each call and of the
 * placeholders in both languages must agree. ShortReal and PieceLabel give numbers the same short
 * form wherever they are called.
 */
#include "picture/legend.h"

#include "picture/xml_text.h"

namespace picture {
namespace {

using checker::Failure;
using checklib::Say;

// Every word of the legend.
namespace words {
constexpr auto kUnread = Say(u8"Тест не прочитан целиком: рисовать нечего.", "The test could not be read whole: nothing to draw.");
constexpr auto kCounts = Say(u8"K = {}, N = {}, прочитано разрезов: {}", "K = {}, N = {}, cuts read: {}");
constexpr auto kStrictRule = Say(u8"Строгое правило: концы на границе, разрезы внутри, разрезы встречаются только в общих концах",
                                 "Judged by the strict rule: ends on the boundary, cuts inside, cuts meeting only at common ends");
constexpr auto kKey = Say(u8"1, 2, ...: вершины;  e1, e2, ...: стороны, пунктир: их прямые;  c1, c2, ...: разрезы, конец 1 (кольцо) -> конец 2",
                          "1, 2, ...: vertices;  e1, e2, ...: edges, dashed: their lines;  c1, c2, ...: cuts, end 1 (ring) -> end 2");
// Not a line of its own: the filled phrase becomes the first value of the four texts that follow.
constexpr auto kWhichEnd = Say(u8"Конец {} разреза {}", "End {} of cut {}");
constexpr auto kNoEdges = Say(u8"{} не лежит ни на одной прямой стороны: у многоугольника нет сторон",
                              "{} lies on no edge's line: the polygon has no edges");
constexpr auto kOffEveryLine = Say(u8"{} не лежит ни на одной прямой стороны: ближе всех прямая e{} (оранжевая), |cross| = {}, не меньше 1e-6",
                                   "{} lies on no edge's line: nearest is e{}'s line (orange), |cross| = {}, not below 1e-6");
constexpr auto kBeyondEdge = Say(u8"{} лежит на прямой e{} (оранжевая), |cross| = {}, но за вершинами стороны: ни на одной стороне",
                                 "{} lies on e{}'s line (orange), |cross| = {}, but beyond the edge's vertices: on no edge");
constexpr auto kOffEveryEdge = Say(u8"{} не лежит ни на одной стороне: ближе всех прямая e{} (оранжевая), |cross| = {}, не меньше 1e-6",
                                   "{} lies on no edge: nearest is e{}'s line (orange), |cross| = {}, not below 1e-6");
constexpr auto kCoinciding = Say(u8"У разрезов {} и {} одни и те же концы, каждая координата в пределах 1e-6 (c{} пунктиром)",
                                 "Cuts {} and {} have the same ends, each coordinate within 1e-6 (c{} dashed)");
constexpr auto kStrictCrossing = Say(u8"Разрезы {} и {} пересекаются (красное кольцо): концы каждого лежат по обе стороны прямой другого",
                                     "Cuts {} and {} cross each other (red ring): each one's ends lie on both sides of the other's line");
// The cut named first is the pair's second one, whose ends were measured against the line of the
// pair's first.
constexpr auto kClassicCrossing = Say(u8"Концы разреза {} лежат по обе стороны прямой разреза {}: d1 = {}, d2 = {}, d1*d2 = {} < -1e-6",
                                      "The ends of cut {} lie on both sides of the line of cut {}: d1 = {}, d2 = {}, d1*d2 = {} < -1e-6");
constexpr auto kNoLength = Say(u8"Разрез {} имеет нулевую длину: его концы - одна точка, каждая координата в пределах 1e-6",
                               "Cut {} has no length: its ends are the same point, each coordinate within 1e-6");
constexpr auto kCrossesEdge = Say(u8"Разрез {} пересекает сторону e{} (красное кольцо): оранжевым там, где он вне многоугольника",
                                  "Cut {} crosses edge e{} (red ring): drawn orange where it runs outside the polygon");
constexpr auto kTouchesVertex = Say(u8"Разрез {} проходит через вершину {} (красное кольцо), |cross| <= 1e-6 между его концами",
                                    "Cut {} passes through vertex {} (red ring), |cross| <= 1e-6 between its ends");
constexpr auto kOutside = Say(u8"Разрез {} проходит вне многоугольника: его середина (красное кольцо) не внутри",
                              "Cut {} runs outside the polygon: its middle (red ring) is not inside");
constexpr auto kAlongEdge = Say(u8"Разрез {} проходит по стороне e{}: его середина (красное кольцо) лежит на границе",
                                "Cut {} runs along edge e{}: its middle (red ring) lies on the boundary");
constexpr auto kEndOnCut = Say(u8"Конец {} разреза {} лежит на разрезе {} между его концами (красное кольцо)",
                               "End {} of cut {} lies on cut {} between its ends (red ring)");
constexpr auto kOverlapping = Say(u8"Разрезы {} и {} лежат на одной прямой и имеют общего больше, чем конец (красное кольцо)",
                                  "Cuts {} and {} lie on one line and share more than an end (red ring)");
constexpr auto kPieces = Say(u8"{}, площадь многоугольника {}, справедливая доля (площадь / K) {}; на частях: площадь (%)",
                             "{}, polygon area {}, fair share (area / K) {}; on each piece: its area (its part of the polygon)");
// Used under the classic rule only, where an answer can be accepted with a number of pieces other
// than K.
constexpr auto kUncounted = Say(u8"Принято, хотя разрезы дают {}, K = {}: классическое правило не считает части",
                                "Accepted although the cuts make {}, K = {}: the classic rule does not count pieces");
constexpr auto kPiecesHidden = Say(u8"Части не показаны: {}.", "Pieces not shown: {}.");
}  // namespace words

std::string N(long long value) { return std::to_string(value); }

// Expects a decision that fits the model: for an end off the polygon, the cut and end numbers
// start at 1 and must name an entry of model.cuts. A kind without a case here would add no line.
void DecisionLine(const PictureModel& model, std::vector<std::string>& lines) {
  const auto say = [&model](Words text, std::initializer_list<std::string_view> values = {}) {
    return Fill(model.language, text, values);
  };
  const Decision& d = model.decision;
  switch (d.kind) {
    case Failure::EndOffPolygon: {
      const CutEndSeen& end = model.cuts[static_cast<std::size_t>(d.cut - 1)].ends[d.end - 1];
      const std::string which = say(words::kWhichEnd, {N(d.end), N(d.cut)});
      // A nearest edge of 0 means there was none, and must be caught first or the text would speak
      // of e0. The strict rule then splits in two: for an edge from (0, 0) to (4, 0), the end (6,
      // 0) has cross 0 and so lies on the line but past the vertex, while (2, 1) has |cross| = 4
      // and is off the line itself.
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
      // The second cut is given twice, the last time for the "c{} dashed" that tells which of the
      // two lines on top of each other is dashed.
      lines.push_back(say(words::kCoinciding, {N(d.first), N(d.second), N(d.second)}));
      return;
    case Failure::Crossing:
      // The strict text names only the two cuts; the classic one also shows the arithmetic, for
      // instance d1 = 2, d2 = -3 and the product -6.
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
    case Failure::EndOnCut:
      // The decision names the cut whose end is at fault, and the other cut is whichever of the
      // pair that is not. For the pair 2 and 5 with the fault in an end of 5, the line says that
      // it lies on cut 2.
      lines.push_back(say(words::kEndOnCut, {N(d.end), N(d.cut), N(d.cut == d.first ? d.second : d.first)}));
      return;
    case Failure::Overlapping: lines.push_back(say(words::kOverlapping, {N(d.first), N(d.second)})); return;
    case Failure::Nothing: return;
  }
}

}  // namespace

// Six significant digits, for reading and not for checking: a value just under the tolerance may
// be shown as equal to it.
std::string ShortReal(long double value) { return RealText(value, 6); }

std::string PieceLabel(const PictureModel& model, const Piece& piece) {
  std::string label = ShortReal(piece.area);
  if (model.polygonArea > 0) label.append(" (").append(RealText(piece.area / model.polygonArea * 100, 3)).append(" %)");
  return label;
}

std::vector<std::string> LegendLines(const PictureModel& model) {
  const checklib::Language language = model.language;
  std::vector<std::string> lines;
  // Without a whole test the counts and the key would describe nothing drawn, so this line stands
  // alone.
  if (!model.testRead) {
    lines.push_back(Fill(language, words::kUnread));
    return lines;
  }
  lines.push_back(Fill(language, words::kCounts, {N(model.pieceCount), N(model.vertexCount), N(static_cast<long long>(model.cuts.size()))}));
  if (model.strict) lines.push_back(Fill(language, words::kStrictRule));
  lines.push_back(Fill(language, words::kKey));
  // Called whatever the verdict; when nothing failed it adds no line.
  DecisionLine(model, lines);
  // For any other verdict the legend ends with the reason just added; pieces are spoken of only
  // for an accepted answer.
  if (model.verdict != VerdictKind::Accepted) return lines;
  if (model.piecesShown) {
    const auto count = static_cast<long long>(model.pieces.size());
    lines.push_back(Fill(language, words::kPieces,
                         {PieceCount(language, count), ShortReal(model.polygonArea), ShortReal(model.share)}));
    // With K = 4 and cuts that make 3 pieces, a classic acceptance gets this extra line, so that
    // the picture does not seem to contradict the verdict.
    if (!model.strict && count != model.pieceCount)
      lines.push_back(Fill(language, words::kUncounted, {PieceCount(language, count), N(model.pieceCount)}));
  } else if (!model.piecesNote.empty()) {
    lines.push_back(Fill(language, words::kPiecesHidden, {model.piecesNote}));
  }
  return lines;
}

}  // namespace picture
