#include "picture/html_writer.h"

#include <cmath>

#include "checker/verify_answer.h"
#include "geometry/plane.h"
#include "picture/svg_writer.h"
#include "picture/xml_text.h"

namespace picture {
namespace {

constexpr int kFullDigits = 21;

using checklib::ToLongDouble;

std::string Full(long double value) { return EscapeXml(RealText(value, kFullDigits)); }
std::string Short(long double value) { return EscapeXml(RealText(value, 6)); }

std::string Cell(const std::string& text) { return "<td>" + text + "</td>"; }
std::string Row(const std::string& cells, bool fault = false) {
  return std::string(fault ? "<tr class=\"fault\">" : "<tr>") + cells + "</tr>\n";
}

// Every word of the report beside the drawing.
namespace words {
constexpr Words kTest{u8"Тест", "The test"};
constexpr Words kVertex{u8"вершина", "vertex"};
constexpr Words kEndsRead{u8"Прочитанные концы", "The ends read"};
constexpr Words kCut{u8"разрез", "cut"};
constexpr Words kEnd{u8"конец", "end"};
constexpr Words kEdge{u8"сторона", "edge"};
constexpr Words kNearestEdge{u8"ближайшая сторона", "nearest edge"};
constexpr Words kNone{u8"нет", "none"};
constexpr Words kStrictEnds{
    u8"Строгое правило: конец проходит, когда лежит на какой-либо стороне между её вершинами (|cross| меньше 1e-6, "
    u8"его проекция на сторону внутри неё) или в вершине; показана последняя такая сторона.",
    "Strict rule: an end passes when it lies on some edge between its vertices (|cross| below 1e-6, its projection "
    "within the edge) or at a vertex; the edge shown is the last such edge."};
constexpr Words kClassicEnds{
    u8"Конец проходит, когда |cross| относительно прямой какой-либо стороны меньше 1e-6; показана последняя такая сторона.",
    "An end passes when |cross| against some edge's line is below 1e-6; the edge shown is the last such edge."};
constexpr Words kPairsTested{u8"Проверенные пары", "The pairs tested"};
constexpr Words kOutcome{u8"итог", "outcome"};
constexpr Words kPassed{u8"прошла", "passed"};
constexpr Words kSameEnds{u8"одни и те же концы", "the same ends"};
constexpr Words kEndOnOther{u8"конец на другом", "an end on the other"};
constexpr Words kOverlapping{u8"перекрываются", "overlapping"};
constexpr Words kCrossing{u8"пересекаются", "crossing"};
constexpr Words kStrictPairs{
    u8"d1, d2: значения cross концов разреза j относительно прямой разреза i. Строгое правило: пара не проходит, когда "
    u8"концы каждого разреза лежат дальше 1e-6 по обе стороны прямой другого или конец одного лежит на другом.",
    "d1, d2: cross values of cut j's ends against the line of cut i. Strict rule: a pair fails when both cuts' ends "
    "lie beyond 1e-6 on both sides of the other's line, or an end of one lies on the other."};
constexpr Words kClassicPairs{
    u8"d1, d2: значения cross концов разреза j относительно прямой разреза i; пара пересекается, когда d1·d2 &lt; −1e-6.",
    "d1, d2: cross values of cut j's ends against the line of cut i; a pair crosses when d1·d2 &lt; −1e-6."};
constexpr Words kPieces{u8"Части", "The pieces"};
constexpr Words kNotShown{u8"Не показаны: {}.", "Not shown: {}."};
constexpr Words kAreas{u8"Площадь многоугольника {}, доля (площадь / K) {}. Части нарисованы для глаза: вердикт от них не зависит.",
                       "Polygon area {}, share (area / K) {}. The pieces are drawn for the eye: no verdict depends on them."};
constexpr Words kPiece{u8"часть", "piece"};
constexpr Words kVertices{u8"вершин", "vertices"};
constexpr Words kArea{u8"площадь", "area"};
constexpr Words kAreaByShare{u8"площадь / доля", "area / share"};
constexpr Words kUnread{u8"Тест не прочитан целиком.", "The test could not be read whole."};
}  // namespace words

// A column's name: a word of the table above, or one the same in both languages (x, |cross|).
struct ColumnName {
  ColumnName(const Words& named) : words(&named) {}  // NOLINT: written as a table's entries
  ColumnName(const char* same) : same(same) {}       // NOLINT: likewise
  const Words* words = nullptr;
  const char* same = nullptr;
};

std::string Head(WordsLanguage language, std::initializer_list<ColumnName> names) {
  std::string row = "<tr>";
  for (const ColumnName& name : names) row += "<th>" + (name.words != nullptr ? Fill(language, *name.words) : std::string(name.same)) + "</th>";
  return row + "</tr>\n";
}

constexpr const char* kStyle =
    "body{font-family:sans-serif;margin:16px;color:#222;max-width:1000px}"
    "h1{font-size:20px}h2{font-size:16px;margin-top:24px}"
    ".drawing svg{width:100%;max-width:800px;height:auto;border:1px solid #ccd}"
    "table{border-collapse:collapse;font-size:13px}"
    "td,th{border:1px solid #ccd;padding:2px 8px;text-align:right}"
    "th{background:#eef}td.text{text-align:left}"
    "tr.fault td{background:#ffe0e0;color:#a00000;font-weight:bold}"
    ".ok{color:#1a7f37}.wrong-answer,.checker-failure{color:#c01010}.presentation-error,.partial{color:#b35900}";

std::string TestTable(const PictureModel& model) {
  const WordsLanguage language = model.language;
  std::string html = "<h2>" + Fill(language, words::kTest) + "</h2>\n<p>K = " + std::to_string(model.pieceCount) +
                     ", N = " + std::to_string(model.vertexCount) + "</p>\n";
  if (model.vertices.empty()) return html;
  html += "<table class=\"vertices\">\n" + Head(language, {words::kVertex, "x", "y"});
  for (std::size_t i = 0; i < model.vertices.size(); ++i)
    html += Row(Cell(std::to_string(i + 1)) + Cell(Full(ToLongDouble(model.vertices[i].x))) +
                Cell(Full(ToLongDouble(model.vertices[i].y))));
  return html + "</table>\n";
}

std::string EndsTable(const PictureModel& model) {
  if (model.cuts.empty()) return "";
  const WordsLanguage language = model.language;
  const Decision& d = model.decision;
  const std::string none = Fill(language, words::kNone);
  std::string html = "<h2>" + Fill(language, words::kEndsRead) + "</h2>\n<table class=\"ends\">\n" +
                     Head(language, {words::kCut, words::kEnd, "x", "y", words::kEdge, "|cross|", words::kNearestEdge});
  for (const CutSeen& cut : model.cuts) {
    for (int e = 1; e <= cut.endsRead; ++e) {
      const CutEndSeen& end = cut.ends[e - 1];
      const bool fault = d.kind == Deciding::EndOffPolygon && d.cut == cut.number && d.end == e;
      html += Row(Cell(std::to_string(cut.number)) + Cell(std::to_string(e)) + Cell(Full(ToLongDouble(end.point.x))) +
                      Cell(Full(ToLongDouble(end.point.y))) + Cell(end.edge > 0 ? std::to_string(end.edge) : none) +
                      Cell(Full(end.absCross)) + Cell(end.nearestEdge > 0 ? std::to_string(end.nearestEdge) : none),
                  fault);
    }
  }
  return html + "</table>\n<p>" + Fill(language, model.strict ? words::kStrictEnds : words::kClassicEnds) + "</p>\n";
}

// Every pair in the order the checker tests them, up to the one that decided.
std::string PairsTable(const PictureModel& model) {
  if (model.pairsTested == 0) return "";
  const int cutCount = static_cast<int>(model.cuts.size());
  const WordsLanguage language = model.language;
  const Decision& d = model.decision;
  std::string html = "<h2>" + Fill(language, words::kPairsTested) + "</h2>\n<table class=\"pairs\">\n" +
                     Head(language, {"i", "j", "d1", "d2", "d1·d2", words::kOutcome});
  int shown = 0;
  for (int i = 1; i <= cutCount && shown < model.pairsTested; ++i) {
    for (int j = i + 1; j <= cutCount && shown < model.pairsTested; ++j, ++shown) {
      const auto& ci = model.cuts[static_cast<std::size_t>(i - 1)].ends;
      const auto& cj = model.cuts[static_cast<std::size_t>(j - 1)].ends;
      const bool deciding = IsPairFailure(d.kind) && d.first == i && d.second == j;
      std::string values = Cell("") + Cell("") + Cell("");
      if (!(deciding && d.kind == Deciding::Coinciding)) {
        // The checker's own values, its product included.
        const checklib::Extended d1 = plane::CrossAt(ci[0].point, ci[1].point, cj[0].point);
        const checklib::Extended d2 = plane::CrossAt(ci[0].point, ci[1].point, cj[1].point);
        values = Cell(Short(ToLongDouble(d1))) + Cell(Short(ToLongDouble(d2))) + Cell(Short(ToLongDouble(d1 * d2)));
      }
      const Words& outcome = !deciding                          ? words::kPassed
                             : d.kind == Deciding::Coinciding   ? words::kSameEnds
                             : d.kind == Deciding::EndOnCut     ? words::kEndOnOther
                             : d.kind == Deciding::Overlapping  ? words::kOverlapping
                                                                : words::kCrossing;
      html += Row(Cell(std::to_string(i)) + Cell(std::to_string(j)) + values + Cell(Fill(language, outcome)), deciding);
    }
  }
  return html + "</table>\n<p>" + Fill(language, model.strict ? words::kStrictPairs : words::kClassicPairs) + "</p>\n";
}

std::string PiecesTable(const PictureModel& model) {
  if (model.verdict != VerdictKind::Accepted || !model.testRead) return "";
  const WordsLanguage language = model.language;
  std::string html = "<h2>" + Fill(language, words::kPieces) + "</h2>\n";
  if (!model.piecesShown) return html + "<p>" + Fill(language, words::kNotShown, {EscapeXml(model.piecesNote)}) + "</p>\n";
  html += "<p>" + Fill(language, words::kAreas, {Full(model.polygonArea), Full(model.share)}) +
          "</p>\n<table class=\"pieces\">\n" +
          Head(language, {words::kPiece, words::kVertices, words::kArea, words::kAreaByShare});
  for (std::size_t i = 0; i < model.pieces.size(); ++i) {
    const Piece& piece = model.pieces[i];
    html += Row(Cell(std::to_string(i + 1)) + Cell(std::to_string(piece.outline.size())) + Cell(Full(piece.area)) +
                Cell(model.share != 0 ? Short(piece.area / model.share) : "–"));
  }
  return html + "</table>\n";
}

}  // namespace

std::string HtmlReport(const PictureModel& model) {
  const std::string title = VerdictTitle(model);
  std::string html =
      "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"" + std::string(model.englishTitle ? "en" : "ru") + "\">\n<head>\n<meta charset=\"utf-8\"/>\n"
      "<title>" + title + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n";
  html += "<h1 class=\"" + std::string(VerdictMark(model.verdict)) + "\">" + title + "</h1>\n";
  html += "<div class=\"drawing\">\n" + SvgElement(model) + "</div>\n";
  if (model.testRead) html += TestTable(model) + EndsTable(model) + PairsTable(model) + PiecesTable(model);
  else html += "<p>" + Fill(model.language, words::kUnread) + "</p>\n";
  return html + "</body>\n</html>\n";
}

}  // namespace picture
