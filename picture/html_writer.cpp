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
std::string Head(std::initializer_list<const char*> names) {
  std::string row = "<tr>";
  for (const char* name : names) row += std::string("<th>") + name + "</th>";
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
  std::string html = "<h2>The test</h2>\n<p>K = " + std::to_string(model.pieceCount) +
                     ", N = " + std::to_string(model.vertexCount) + "</p>\n";
  if (model.vertices.empty()) return html;
  html += "<table class=\"vertices\">\n" + Head({"vertex", "x", "y"});
  for (std::size_t i = 0; i < model.vertices.size(); ++i)
    html += Row(Cell(std::to_string(i + 1)) + Cell(Full(ToLongDouble(model.vertices[i].x))) +
                Cell(Full(ToLongDouble(model.vertices[i].y))));
  return html + "</table>\n";
}

std::string EndsTable(const PictureModel& model) {
  if (model.cuts.empty()) return "";
  const Decision& d = model.decision;
  std::string html = "<h2>The ends read</h2>\n<table class=\"ends\">\n" +
                     Head({"cut", "end", "x", "y", "edge", "|cross|", "nearest edge"});
  for (const CutSeen& cut : model.cuts) {
    for (int e = 1; e <= cut.endsRead; ++e) {
      const CutEndSeen& end = cut.ends[e - 1];
      const bool fault = d.kind == Deciding::EndOffPolygon && d.cut == cut.number && d.end == e;
      html += Row(Cell(std::to_string(cut.number)) + Cell(std::to_string(e)) + Cell(Full(ToLongDouble(end.point.x))) +
                      Cell(Full(ToLongDouble(end.point.y))) + Cell(end.edge > 0 ? std::to_string(end.edge) : "none") +
                      Cell(Full(end.absCross)) + Cell(end.nearestEdge > 0 ? std::to_string(end.nearestEdge) : "none"),
                  fault);
    }
  }
  if (model.strict)
    return html + "</table>\n<p>Strict rule: an end passes when it lies on some edge between its vertices (|cross| "
                  "below 1e-6, its projection within the edge) or at a vertex; the edge shown is the last such edge.</p>\n";
  return html + "</table>\n<p>An end passes when |cross| against some edge's line is below 1e-6; the edge shown is the "
                "last such edge.</p>\n";
}

// Every pair in the order the checker tests them, up to the one that decided.
std::string PairsTable(const PictureModel& model) {
  if (model.pairsTested == 0) return "";
  const int cutCount = static_cast<int>(model.cuts.size());
  const Decision& d = model.decision;
  std::string html = "<h2>The pairs tested</h2>\n<table class=\"pairs\">\n" + Head({"i", "j", "d1", "d2", "d1·d2", "outcome"});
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
      const char* outcome = !deciding                          ? "passed"
                            : d.kind == Deciding::Coinciding   ? "the same ends"
                            : d.kind == Deciding::EndOnCut     ? "an end on the other"
                            : d.kind == Deciding::Overlapping  ? "overlapping"
                                                               : "crossing";
      html += Row(Cell(std::to_string(i)) + Cell(std::to_string(j)) + values + Cell(outcome), deciding);
    }
  }
  if (model.strict)
    return html + "</table>\n<p>d1, d2: cross values of cut j's ends against the line of cut i. Strict rule: a pair "
                  "fails when both cuts' ends lie beyond 1e-6 on both sides of the other's line, or an end of one lies "
                  "on the other.</p>\n";
  return html + "</table>\n<p>d1, d2: cross values of cut j's ends against the line of cut i; a pair crosses when "
                "d1·d2 &lt; −1e-6.</p>\n";
}

std::string PiecesTable(const PictureModel& model) {
  if (model.verdict != VerdictKind::Accepted || !model.testRead) return "";
  std::string html = "<h2>The pieces</h2>\n";
  if (!model.piecesShown) return html + "<p>Not shown: " + EscapeXml(model.piecesNote) + ".</p>\n";
  html += "<p>Polygon area " + Full(model.polygonArea) + ", share (area / K) " + Full(model.share) +
          ". The pieces are drawn for the eye: no verdict depends on them.</p>\n<table class=\"pieces\">\n" +
          Head({"piece", "vertices", "area", "area / share"});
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
      "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"ru\">\n<head>\n<meta charset=\"utf-8\"/>\n"
      "<title>" + title + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n";
  html += "<h1 class=\"" + std::string(VerdictMark(model.verdict)) + "\">" + title + "</h1>\n";
  html += "<div class=\"drawing\">\n" + SvgElement(model) + "</div>\n";
  if (model.testRead) html += TestTable(model) + EndsTable(model) + PairsTable(model) + PiecesTable(model);
  else html += "<p>The test could not be read whole.</p>\n";
  return html + "</body>\n</html>\n";
}

}  // namespace picture
