/*
 * Turns a picture model into one self-contained HTML page: a title coloured by verdict, the
 * drawing, then tables of the numbers behind it. HtmlReport writes the page's frame, and the
 * report's table methods append to the same markup, so the order of the calls is the order on the
 * page. Each table leaves itself out when the model has nothing for it, and without a read test
 * one sentence replaces them all. Texts come out in the model's language.
 */
#include "picture/html_writer.h"

#include <cmath>

#include "checker/verify_answer.h"
#include "geometry/plane.h"
#include "picture/legend.h"
#include "picture/markup.h"
#include "picture/messages.h"
#include "picture/svg_writer.h"
#include "picture/xml_text.h"

namespace picture {
namespace {

using checklib::ToLongDouble;
using checker::Failure;

constexpr int kFullDigits = 21;

std::string Full(long double value) { return RealText(value, kFullDigits); }

namespace words = messages::report;

// A column's name: a word of the table above, or one the same in both languages (x, |cross|).
struct ColumnName {
  // Takes a table entry of whatever sizes; the null `same` is what tells Head to look the words up
  // in the report's language.
  template <std::size_t N, std::size_t M>
  ColumnName(const checklib::Message<N, M>& named) : words(named), same(nullptr) {}  // NOLINT: a table's entries
  // Keeps the pointer only, so the text must outlive the name, as the literals passed to Head do.
  ColumnName(const char* same) : same(same) {}              // NOLINT: likewise
  Words words{};
  const char* same;
};

// Holds the model by reference, so the model must outlive the report.
class Report {
 public:
  explicit Report(const PictureModel& model) : model_(model) {}

  std::string Say(Words words, std::initializer_list<std::string_view> values = {}) const {
    return Fill(model_.language, words, values);
  }
  void Heading(Words words) { html_.Element("h2", {}, Say(words)); }
  void Paragraph(std::string_view text) { html_.Element("p", {}, text); }
  void Head(std::initializer_list<ColumnName> names) {
    html_.Open("tr", {}, true);
    for (const ColumnName& name : names) html_.Element("th", {}, name.same != nullptr ? std::string(name.same) : Say(name.words), true);
    html_.Close("tr");
  }
  // A fault row carries the class `fault`, which kStyle colours.
  void Row(std::initializer_list<std::string_view> cells, bool fault = false) {
    if (fault) html_.Open("tr", {{"class", "fault"}}, true);
    else html_.Open("tr", {}, true);
    for (const std::string_view cell : cells) html_.Element("td", {}, cell, true);
    html_.Close("tr");
  }

  void TestTable();
  void EndsTable();
  void PairsTable();
  void PiecesTable();
  Markup& html() { return html_; }

 private:
  const PictureModel& model_;
  Markup html_;
};

void Report::TestTable() {
  Heading(words::kTest);
  Paragraph("K = " + std::to_string(model_.pieceCount) + ", N = " + std::to_string(model_.vertexCount));
  // K and N are still shown when no vertex is there to list.
  if (model_.vertices.empty()) return;
  html_.Open("table", {{"class", "vertices"}});
  Head({words::kVertex, "x", "y"});
  for (std::size_t i = 0; i < model_.vertices.size(); ++i)
    Row({std::to_string(i + 1), Full(ToLongDouble(model_.vertices[i].x)), Full(ToLongDouble(model_.vertices[i].y))});
  html_.Close("table");
}

// Only the end that failed is the fault: its cut's other end passed.
void Report::EndsTable() {
  if (model_.cuts.empty()) return;
  const Decision& d = model_.decision;
  const std::string none = Say(words::kNone);
  Heading(words::kEndsRead);
  html_.Open("table", {{"class", "ends"}});
  Head({words::kCut, words::kEnd, "x", "y", words::kEdge, "|cross|", words::kNearestEdge});
  for (const CutSeen& cut : model_.cuts) {
    // Ends count from 1 here, as in the decision, hence the e - 1 below. A cut whose output broke
    // off after its first end gets one row.
    for (int e = 1; e <= cut.endsRead; ++e) {
      const CutEndSeen& end = cut.ends[e - 1];
      const bool fault = d.kind == Failure::EndOffPolygon && d.cut == cut.number && d.end == e;
      Row({std::to_string(cut.number), std::to_string(e), Full(ToLongDouble(end.point.x)), Full(ToLongDouble(end.point.y)),
           end.edge > 0 ? std::to_string(end.edge) : none, Full(end.absCross),
           end.nearestEdge > 0 ? std::to_string(end.nearestEdge) : none},
          fault);
    }
  }
  html_.Close("table");
  // Wrapping both choices in Words gives the conditional one type, as table entries may differ in
  // theirs.
  Paragraph(Say(model_.strict ? Words(words::kStrictEnds) : Words(words::kClassicEnds)));
}

// Every pair in the order the checker tests them, up to the one that decided: no more.
void Report::PairsTable() {
  if (model_.pairsTested == 0) return;
  const int cutCount = static_cast<int>(model_.cuts.size());
  const Decision& d = model_.decision;
  Heading(words::kPairsTested);
  html_.Open("table", {{"class", "pairs"}});
  Head({"i", "j", "d1", "d2", "d1*d2", words::kOutcome});
  int shown = 0;
  // `shown` stops both loops, so the rows end with the last pair tested. With 4 cuts and 4 pairs
  // tested they are 1-2, 1-3, 1-4 and 2-3; 2-4 and 3-4 are left out.
  for (int i = 1; i <= cutCount && shown < model_.pairsTested; ++i) {
    for (int j = i + 1; j <= cutCount && shown < model_.pairsTested; ++j, ++shown) {
      // Both ends are used without a look at endsRead, so the count of pairs tested must cover
      // only cuts read whole.
      const auto& ci = model_.cuts[static_cast<std::size_t>(i - 1)].ends;
      const auto& cj = model_.cuts[static_cast<std::size_t>(j - 1)].ends;
      const bool deciding = checker::IsPairFailure(d.kind) && d.first == i && d.second == j;
      std::string d1, d2, product;
      // Coinciding cuts are told by their ends, so the three value cells of that row stay empty.
      if (!(deciding && d.kind == Failure::Coinciding)) {
        // The checker's own values, its product included.
        const checklib::Extended v1 = geometry::CrossAt(ci[0].point, ci[1].point, cj[0].point);
        const checklib::Extended v2 = geometry::CrossAt(ci[0].point, ci[1].point, cj[1].point);
        // The product is taken in the checker's type and converted afterwards; multiplying long
        // doubles could round differently where that type is wider.
        d1 = ShortReal(ToLongDouble(v1)), d2 = ShortReal(ToLongDouble(v2)), product = ShortReal(ToLongDouble(v1 * v2));
      }
      // The last choice takes every pair failure not named before it, so a new kind would read as
      // a crossing until it gets a branch here.
      const Words outcome = !deciding                         ? Words(words::kPassed)
                            : d.kind == Failure::Coinciding   ? Words(words::kSameEnds)
                            : d.kind == Failure::EndOnCut     ? Words(words::kEndOnOther)
                            : d.kind == Failure::Overlapping  ? Words(words::kOverlapping)
                                                              : Words(words::kCrossing);
      Row({std::to_string(i), std::to_string(j), d1, d2, product, Say(outcome)}, deciding);
    }
  }
  html_.Close("table");
  Paragraph(Say(model_.strict ? Words(words::kStrictPairs) : Words(words::kClassicPairs)));
}

void Report::PiecesTable() {
  // Pieces belong to an accepted answer only; any other verdict gets not even the heading.
  if (model_.verdict != VerdictKind::Accepted || !model_.testRead) return;
  Heading(words::kPieces);
  // An accepted answer whose pieces are not shown gets the model's note in place of the table.
  if (!model_.piecesShown) {
    Paragraph(Say(words::kNotShown, {model_.piecesNote}));
    return;
  }
  Paragraph(Say(words::kAreas, {Full(model_.polygonArea), Full(model_.share)}));
  html_.Open("table", {{"class", "pieces"}});
  Head({words::kPiece, words::kVertices, words::kArea, words::kAreaByShare});
  for (std::size_t i = 0; i < model_.pieces.size(); ++i) {
    const Piece& piece = model_.pieces[i];
    // The last column is the area in shares: an area of 6 with a share of 3 gives 2. A zero share
    // gives a dash, not a division by zero.
    Row({std::to_string(i + 1), std::to_string(piece.outline.size()), Full(piece.area),
         model_.share != 0 ? ShortReal(piece.area / model_.share) : "-"});
  }
  html_.Close("table");
}

// Written raw into the style element, so it must stay free of `<` and `&`, which would break the
// page when read as XML.
constexpr std::string_view kStyle =
    "body{font-family:sans-serif;margin:16px;color:#222;max-width:1000px}"
    "h1{font-size:20px}h2{font-size:16px;margin-top:24px}"
    "h1,h2,p{overflow-wrap:anywhere}"  // a long word from a file wraps inside itself
    ".drawing svg{width:100%;max-width:800px;height:auto;border:1px solid #ccd}"
    "table{border-collapse:collapse;font-size:13px}"
    "td,th{border:1px solid #ccd;padding:2px 8px;text-align:right}"
    "th{background:#eef}td.text{text-align:left}"
    "tr.fault td{background:#ffe0e0;color:#a00000;font-weight:bold}"
    ".ok{color:#1a7f37}.wrong-answer,.checker-failure{color:#c01010}.presentation-error,.partial{color:#b35900}";

}  // namespace

std::string HtmlReport(const PictureModel& model) {
  const std::string title = VerdictTitle(model);
  Report report(model);
  // A reference to the report's own markup, not a second one: the tags written here and the
  // tables' rows land in one text.
  Markup& html = report.html();
  // The drawing and about as much again for the tables.
  html.Reserve(2 * SvgRoom(model));
  html.Raw("<!DOCTYPE html>\n");
  // The page speaks the one language of all its texts.
  html.Open("html", {{"xmlns", "http://www.w3.org/1999/xhtml"}, {"lang", model.language == checklib::Language::English ? "en" : "ru"}});
  html.Open("head");
  html.Empty("meta", {{"charset", "utf-8"}});
  html.Element("title", {}, title);
  html.Raw("<style>");
  html.Raw(kStyle);
  html.Raw("</style>\n");
  html.Close("head");
  html.Open("body");
  html.Element("h1", {{"class", VerdictMark(model.verdict)}}, title);
  html.Open("div", {{"class", "drawing"}});
  WriteSvgElement(model, html);
  html.Close("div");
  if (model.testRead) {
    report.TestTable();
    report.EndsTable();
    report.PairsTable();
    report.PiecesTable();
  } else {
    report.Paragraph(report.Say(words::kUnread));
  }
  html.Close("body");
  html.Close("html");
  // Taken last, once each element opened above is closed.
  return html.Take();
}

}  // namespace picture
