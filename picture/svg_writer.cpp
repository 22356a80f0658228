/*
 * Composes the SVG markup from a picture model by stacking three blocks: wrapped title lines, the
 * drawing area and wrapped legend lines. The drawing is written first, because the labels it
 * cannot place come back as key entries that lengthen the legend, and the legend settles the total
 * height. The head is therefore built in a separate Markup and inserted before the drawing, while
 * the legend is appended after it. Wrapping works on the font sizes set here, which have to agree
 * with the style sheet's.
 */
#include "picture/svg_writer.h"

#include <algorithm>
#include <string_view>

#include "picture/drawing.h"
#include "picture/legend.h"
#include "picture/markup.h"
#include "picture/messages.h"
#include "picture/text_box.h"

namespace picture {
namespace {

// Baseline distance between legend lines, which also counts into the picture's height.
constexpr double kLineHeight = 20;
constexpr double kTitleLineHeight = 23;  // room for a title line's tallest characters
constexpr double kMargin = 12;  // left and right of every line
// These sizes are what the wrapping measures with, so they must equal the font-size of .title and
// .legend in kStyle; if only one side changes, lines break early or run past the margin.
constexpr double kTitleSize = 17, kLegendSize = 13;
constexpr double kIndent = 14;  // a legend line's continuation

// data-verdict's kind → the title's colour.
constexpr std::string_view kTitleColours[] = {"#1a7f37", "#c01010", "#b35900", "#8b0000", "#8a6d00"};

// The plain text rule sets defaults that the class rules override, since a class outweighs an
// element name in CSS. The more specific .fault rules undo parts of the general one: text.fault,
// for instance, drops the stroke so that letters are not outlined.
constexpr std::string_view kStyle =
    "text{font-family:sans-serif;font-size:13px;fill:#222}"
    ".title{font-size:17px;font-weight:bold}"
    ".legend{font-size:13px;fill:#333}"
    ".edge-line{stroke:#9aa4b2;stroke-width:0.8;stroke-dasharray:5 4}"
    ".polygon{fill:#eef3fb;stroke:#1f4e9c;stroke-width:2;stroke-linejoin:round}"
    ".polygon.with-pieces{fill:none}"
    ".piece{stroke:#7a8aa0;stroke-width:0.6;fill-opacity:0.85}"
    ".piece-label{font-size:12px;fill:#333}"
    ".vertex{fill:#1f4e9c}"
    ".vertex-label{font-weight:bold;fill:#1f4e9c}"
    ".edge-label{font-size:11px;font-style:italic;fill:#5a6472}"
    ".cut{stroke:#111;stroke-width:2}"
    ".cut-start{fill:#fff;stroke:#111;stroke-width:1.5}"
    ".cut-label{font-weight:bold;fill:#111}"
    ".nearest{stroke:#e08a00;stroke-width:2;stroke-dasharray:8 4}"
    ".fault{stroke:#e00000;fill:#e00000}"
    "line.fault{stroke-width:3.5}"
    "line.fault.across{stroke-width:1.8;stroke-dasharray:10 5}"
    "circle.fault{fill:none;stroke-width:3}"
    "circle.fault.side{fill:#e00000;stroke:none}"
    "text.fault{stroke:none;font-weight:bold}"
    "line.fault.outside{stroke:#ff8c00;stroke-width:12;stroke-linecap:round;stroke-opacity:0.5}"
    "circle.fault.meeting,circle.fault.touched,circle.fault.middle{fill:none;stroke-width:3}"
    ".leader{stroke:#6b7380;stroke-width:0.8}"
    ".key-mark{font-size:11px;font-weight:bold;fill:#7a3e00}";

// With auto-start-reverse, one marker serves both ends of a line, turned round at the start. A
// refX of 9 puts the line's end just short of the tip at 10.
constexpr std::string_view kMarkers =
    "<defs>"
    "<marker id=\"arrow\" viewBox=\"0 0 10 10\" refX=\"9\" refY=\"5\" markerWidth=\"7\" markerHeight=\"7\" "
    "orient=\"auto-start-reverse\"><path d=\"M0,0 L10,5 L0,10 z\" fill=\"#111\"/></marker>"
    "<marker id=\"arrow-fault\" viewBox=\"0 0 10 10\" refX=\"9\" refY=\"5\" markerWidth=\"5\" markerHeight=\"5\" "
    "orient=\"auto-start-reverse\"><path d=\"M0,0 L10,5 L0,10 z\" fill=\"#e00000\"/></marker>"
    "</defs>\n";

// The key of the labels the drawing had no room for: "[1] c17; [2]-[4] 100 (1 %)", a run of
// the same text once.
std::string KeyLine(checklib::Language language, const std::vector<KeyEntry>& key) {
  std::string entries;
  // Here last stops at the end of a run of equal texts, and ++last then moves both indices to the
  // entry after it. Only neighbours are joined: the same text later on begins a new entry.
  for (std::size_t first = 0, last = 0; first < key.size(); first = ++last) {
    while (last + 1 < key.size() && key[last + 1].text == key[first].text) ++last;
    if (!entries.empty()) entries += "; ";
    entries.append("[").append(std::to_string(key[first].number)).append("]");
    if (last > first) entries.append("-[").append(std::to_string(key[last].number)).append("]");
    entries.append(" ").append(key[first].text);
  }
  return Fill(language, messages::labels::kKey, {entries});
}

}  // namespace

std::vector<std::string> TitleLines(const PictureModel& model) {
  const double width = kDrawingWidth - 2 * kMargin;
  std::vector<std::string> lines = WrapText(model.description, kTitleSize, Weight::Bold, width);
  // The comment is wrapped on its own, so it starts a new line even where the description's last
  // line has room left.
  for (std::string& line : WrapText(model.comment, kTitleSize, Weight::Bold, width)) lines.push_back(std::move(line));
  return lines;
}

std::vector<LegendLine> WrappedLegend(const std::vector<std::string>& legend) {
  std::vector<LegendLine> lines;
  const double width = kDrawingWidth - 2 * kMargin;
  for (const std::string& item : legend) {
    // An empty item yields no line at all, so it takes no height.
    if (item.empty()) continue;
    // The first line is measured alone because it has the full width; the rest is wrapped
    // afterwards at a width smaller by kIndent, the same amount WriteSvgElement shifts it right.
    const std::size_t first = FirstLineLength(item, kLegendSize, Weight::Regular, width);
    lines.push_back({item.substr(0, first), false});
    // A continuation is indented, and so narrower.
    std::string_view rest = std::string_view(item).substr(first);
    // The blank at the break belongs to neither line; further blanks stay and open the
    // continuation.
    if (rest.starts_with(' ')) rest.remove_prefix(1);
    for (std::string& part : WrapText(rest, kLegendSize, Weight::Regular, width - kIndent)) lines.push_back({std::move(part), true});
  }
  return lines;
}

std::string VerdictTitle(const PictureModel& model) {
  std::string title = model.description;
  // Joined unwrapped with one blank, and none is left trailing when the comment is empty.
  if (!model.comment.empty()) title.append(" ").append(model.comment);
  return title;
}

void WriteSvgElement(const PictureModel& model, Markup& svg) {
  const std::vector<std::string> title = TitleLines(model);
  // One title line puts the drawing's top at 14 + 23 = 37, two put it at 60.
  const double drawingTop = 14 + kTitleLineHeight * static_cast<double>(title.size());
  // The drawing first, where it stands in the markup: the labels it had no room for go into
  // the legend, and the legend's length decides the height the head names, put in after.
  const std::size_t headAt = svg.Size();
  std::vector<std::string> legendItems = LegendLines(model);
  // Without a read test nothing is drawn and no key is added, yet the drawing's frame and height
  // stay, so the layout does not change.
  if (model.testRead) {
    const std::vector<KeyEntry> key = DrawModel(model, drawingTop, svg);
    if (!key.empty()) legendItems.push_back(KeyLine(model.language, key));
  }
  const std::vector<LegendLine> legend = WrappedLegend(legendItems);
  const double legendTop = drawingTop + kDrawingHeight + 6;
  // The last legend baseline is 6 above the end of its line, so with the 8 added here 14 units
  // remain below it for descenders and margin.
  const double height = legendTop + kLineHeight * static_cast<double>(legend.size()) + 8;
  const std::string width = Number(kDrawingWidth);

  Markup head;
  // This element is opened in the head but closed on svg at the very end, after the legend.
  head.Open("svg", {{"xmlns", "http://www.w3.org/2000/svg"},
                    {"viewBox", "0 0 " + width + " " + Number(height)},
                    {"width", "100%"},
                    {"height", "100%"},
                    {"data-verdict", VerdictMark(model.verdict)},
                    {"data-comment", model.comment},
                    {"data-lang", model.language == checklib::Language::English ? "en" : "ru"}});
  head.Element("title", {}, VerdictTitle(model));
  head.Raw("<style>");
  head.Raw(kStyle);
  head.Raw("</style>\n");
  head.Raw(kMarkers);
  // SVG paints in document order, so both backgrounds have to come in the head, before the
  // drawing, or they would cover it.
  head.Empty("rect", {{"x", "0"}, {"y", "0"}, {"width", kDrawingWidth}, {"height", height}, {"fill", "#ffffff"}});
  head.Empty("rect", {{"x", "0"}, {"y", drawingTop}, {"width", kDrawingWidth}, {"height", kDrawingHeight},
                      {"fill", "#fbfbfd"}, {"stroke", "#dde"}});

  // The verdict's numeric value is the index, so the table must keep the order of the enumerators
  // and hold a colour for each one.
  const std::string_view colour = kTitleColours[static_cast<int>(model.verdict)];
  // The colour is repeated as an inline style because a fill attribute loses to the style sheet's
  // text rule, which would turn the title #222.
  const std::string style = "fill:" + std::string(colour);
  head.Open("g", {{"class", "verdict"}});
  // Baselines fall at 25, 48 and so on, in steps of 23. The x of 12 is kMargin written out, and
  // the two must change together.
  for (std::size_t i = 0; i < title.size(); ++i)
    head.Element("text", {{"class", "title"}, {"x", "12"}, {"y", 8 + kTitleLineHeight * static_cast<double>(i + 1) - 6},
                          {"fill", colour}, {"style", style}},
                 title[i]);
  head.Close("g");
  // The position was taken before anything was drawn. In SvgDocument it lies just after the XML
  // declaration, which therefore stays first as XML requires.
  svg.Insert(headAt, head.Text());

  for (std::size_t i = 0; i < legend.size(); ++i)
    svg.Element("text", {{"class", "legend"}, {"x", kMargin + (legend[i].continuation ? kIndent : 0)},
                         {"y", legendTop + kLineHeight * static_cast<double>(i + 1) - 6}, {"text-anchor", "start"}},
                legend[i].text);
  svg.Close("svg");
}

// An estimate from the counts alone: 4 vertices, 2 cuts and 3 pieces with 12 corners altogether
// give 8192 + 512 * 9 + 32 * 12 = 13184.
std::size_t SvgRoom(const PictureModel& model) {
  std::size_t corners = 0;
  for (const Piece& piece : model.pieces) corners += piece.outline.size();
  return 8192 + 512 * (model.vertices.size() + model.cuts.size() + model.pieces.size()) + 32 * corners;
}

std::string SvgElement(const PictureModel& model) {
  Markup svg;
  WriteSvgElement(model, svg);
  return svg.Take();
}

std::string SvgDocument(const PictureModel& model) {
  Markup svg;
  svg.Reserve(SvgRoom(model));
  // Written before the element, since an XML declaration may only stand at the very start of a
  // document.
  svg.Raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  WriteSvgElement(model, svg);
  return svg.Take();
}

}  // namespace picture
