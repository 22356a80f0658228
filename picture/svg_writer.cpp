#include "picture/svg_writer.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "geometry/plane.h"
#include "picture/strict_findings.h"
#include "picture/view.h"
#include "picture/xml_text.h"

namespace picture {
namespace {

using plane::Point;

constexpr double kWidth = 800;
constexpr double kLineHeight = 20;
constexpr double kDrawingHeight = 680;
constexpr int kTitleWrap = 72;  // characters per title line

// data-verdict's kind → the title's colour.
constexpr std::string_view kTitleColours[] = {"#1a7f37", "#c01010", "#b35900", "#8b0000", "#8a6d00"};

constexpr std::string_view kPieceFills[] = {"#cfe8ff", "#ffe2b8", "#d4f4d0", "#f6d0f0",
                                            "#fff3b0", "#d8d4ff", "#c8f0ec", "#ffd6d0"};

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

std::string Short(long double value) { return RealText(value, 6); }

// A prefix and a number; built by appending (g++ 12 misreads "literal" + string as overlap).
std::string Label(std::string_view prefix, long long number) {
  std::string label(prefix);
  label += std::to_string(number);
  return label;
}

class Svg {
 public:
  std::string out;

  void Line(ScreenPoint a, ScreenPoint b, std::string_view cls, std::string_view extra = {}) {
    out += "<line class=\"" + std::string(cls) + "\" x1=\"" + Number(a.x) + "\" y1=\"" + Number(a.y) + "\" x2=\"" +
           Number(b.x) + "\" y2=\"" + Number(b.y) + "\"" + std::string(extra) + "/>\n";
  }
  void Circle(ScreenPoint c, double r, std::string_view cls) {
    out += "<circle class=\"" + std::string(cls) + "\" cx=\"" + Number(c.x) + "\" cy=\"" + Number(c.y) + "\" r=\"" +
           Number(r) + "\"/>\n";
  }
  // `text` is escaped UTF-8.
  void Text(ScreenPoint at, std::string_view cls, const std::string& text, std::string_view anchor = "middle") {
    out += "<text class=\"" + std::string(cls) + "\" x=\"" + Number(at.x) + "\" y=\"" + Number(at.y) +
           "\" text-anchor=\"" + std::string(anchor) + "\">" + text + "</text>\n";
  }
  void Polygon(const std::vector<ScreenPoint>& points, std::string_view cls, std::string_view fill = {}) {
    out += "<polygon class=\"" + std::string(cls) + "\" points=\"";
    for (const ScreenPoint& p : points) out += Number(p.x) + "," + Number(p.y) + " ";
    out += "\"";
    if (!fill.empty()) out += " fill=\"" + std::string(fill) + "\"";
    out += "/>\n";
  }
};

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
    "circle.fault.meeting,circle.fault.touched,circle.fault.middle{fill:none;stroke-width:3}";

// Title lines: the description, then the comment wrapped, each escaped.
std::vector<std::string> TitleLines(const PictureModel& model) {
  std::vector<std::string> lines{Cp866ToXml(model.description)};
  std::string_view comment = model.comment;
  while (!comment.empty()) {
    std::size_t take = comment.size() <= kTitleWrap ? comment.size() : comment.rfind(' ', kTitleWrap);
    if (take == std::string_view::npos || take == 0) take = std::min<std::size_t>(kTitleWrap, comment.size());
    lines.push_back(Cp866ToXml(comment.substr(0, take)));
    comment.remove_prefix(take);
    if (comment.starts_with(' ')) comment.remove_prefix(1);
  }
  return lines;
}

ScreenPoint Offset(ScreenPoint p, double dx, double dy) { return {p.x + dx, p.y + dy}; }

// A unit step from `from` towards `to`, or upwards when they coincide.
ScreenPoint Away(ScreenPoint from, ScreenPoint to) {
  const double dx = to.x - from.x, dy = to.y - from.y, length = std::hypot(dx, dy);
  return length < 1e-9 ? ScreenPoint{0, -1} : ScreenPoint{dx / length, dy / length};
}

// Labels go where they overlap no label placed before them; the more important ones are
// placed first, and a label with no free place is left out (the report's tables list all).
class LabelPlacer {
 public:
  explicit LabelPlacer(Svg& svg) : svg_(svg) {}

  // Keeps labels off a point that matters (a vertex, a cut end, a mark).
  void Block(ScreenPoint at, double radius, bool line = false) {
    boxes_.push_back({at.x - radius, at.y - radius, at.x + radius, at.y + radius, line});
  }
  // And off a drawn line.
  void BlockLine(ScreenPoint a, ScreenPoint b) {
    const int steps = static_cast<int>(std::min(200.0, std::hypot(b.x - a.x, b.y - a.y) / 8)) + 1;
    for (int i = 0; i <= steps; ++i) Block({a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps}, 2, true);
  }

  // `text` is escaped UTF-8. Tries the places in order; false when none was free.
  bool Place(std::initializer_list<ScreenPoint> places, std::string_view cls, const std::string& text, double fontSize,
             std::string_view anchor = "middle", bool always = false) {
    const double width = Characters(text) * fontSize * 0.62, height = fontSize;
    // Clear of lines and labels if possible, else clear of labels only.
    for (const bool overLines : {false, true}) {
      for (const ScreenPoint at : places) {
        const double left = anchor == "start" ? at.x : at.x - width / 2;
        const Box box{left - 1, at.y - height, left + width + 1, at.y + 3, false};
        if (!always && Overlaps(box, overLines)) continue;
        boxes_.push_back(box);
        svg_.Text(at, cls, text, anchor);
        return true;
      }
    }
    return false;
  }

 private:
  struct Box {
    double left, top, right, bottom;
    bool line;  // part of a drawn line: a label may cover it when nothing else is free
  };
  static double Characters(const std::string& text) {
    double count = 0;
    bool inEntity = false;
    for (const char c : text) {
      if (c == '&') inEntity = true;
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && !inEntity) ++count;
      if (c == ';' && inEntity) inEntity = false, ++count;
    }
    return count;
  }
  bool Overlaps(const Box& box, bool overLines) const {
    for (const Box& other : boxes_)
      if (!(overLines && other.line) && box.left < other.right && other.left < box.right && box.top < other.bottom && other.top < box.bottom) return true;
    return false;
  }

  Svg& svg_;
  std::vector<Box> boxes_;
};

// Every word of the drawing and its legend.
namespace words {
constexpr Words kEndOfCut{u8"конец {} c{}", "end {} of c{}"};
constexpr Words kArea{u8"площадь {}", "area {}"};
constexpr Words kAreaAndShare{u8"площадь {} / доля {}", "area {} / share {}"};
constexpr Words kUnread{u8"Тест не прочитан целиком: рисовать нечего.", "The test could not be read whole: nothing to draw."};
constexpr Words kCounts{u8"K = {}, N = {}, прочитано разрезов: {}", "K = {}, N = {}, cuts read: {}"};
constexpr Words kStrictRule{u8"Строгое правило: концы на границе, разрезы внутри, разрезы встречаются только в общих концах",
                            "Judged by the strict rule: ends on the boundary, cuts inside, cuts meeting only at common ends"};
constexpr Words kKey{u8"1, 2, …: вершины;  e1, e2, …: стороны, пунктир: их прямые;  c1, c2, …: разрезы, конец 1 (кольцо) → конец 2",
                     "1, 2, …: vertices;  e1, e2, …: edges, dashed: their lines;  c1, c2, …: cuts, end 1 (ring) → end 2"};
constexpr Words kWhichEnd{u8"Конец {} разреза {}", "End {} of cut {}"};
constexpr Words kNoEdges{u8"{} не лежит ни на одной прямой стороны: у многоугольника нет сторон",
                         "{} lies on no edge's line: the polygon has no edges"};
constexpr Words kOffEveryLine{u8"{} не лежит ни на одной прямой стороны: ближе всех прямая e{} (оранжевая), |cross| = {}, не меньше 1e-6",
                              "{} lies on no edge's line: nearest is e{}'s line (orange), |cross| = {}, not below 1e-6"};
constexpr Words kBeyondEdge{u8"{} лежит на прямой e{} (оранжевая), |cross| = {}, но за вершинами стороны: ни на одной стороне",
                            "{} lies on e{}'s line (orange), |cross| = {}, but beyond the edge's vertices: on no edge"};
constexpr Words kOffEveryEdge{u8"{} не лежит ни на одной стороне: ближе всех прямая e{} (оранжевая), |cross| = {}, не меньше 1e-6",
                              "{} lies on no edge: nearest is e{}'s line (orange), |cross| = {}, not below 1e-6"};
constexpr Words kCoinciding{u8"У разрезов {} и {} одни и те же концы, каждая координата в пределах 1e-6 (c{} пунктиром)",
                            "Cuts {} and {} have the same ends, each coordinate within 1e-6 (c{} dashed)"};
constexpr Words kStrictCrossing{u8"Разрезы {} и {} пересекаются (красное кольцо): концы каждого лежат по обе стороны прямой другого",
                                "Cuts {} and {} cross each other (red ring): each one's ends lie on both sides of the other's line"};
constexpr Words kClassicCrossing{u8"Концы разреза {} лежат по обе стороны прямой разреза {}: d1 = {}, d2 = {}, d1·d2 = {} < −1e-6",
                                 "The ends of cut {} lie on both sides of the line of cut {}: d1 = {}, d2 = {}, d1·d2 = {} < −1e-6"};
constexpr Words kNoLength{u8"Разрез {} имеет нулевую длину: его концы — одна точка, каждая координата в пределах 1e-6",
                          "Cut {} has no length: its ends are the same point, each coordinate within 1e-6"};
constexpr Words kCrossesEdge{u8"Разрез {} пересекает сторону e{}: оранжевым там, где он вне многоугольника",
                             "Cut {} crosses edge e{}: drawn orange where it runs outside the polygon"};
constexpr Words kTouchesVertex{u8"Разрез {} проходит через вершину {} (красное кольцо), |cross| ≤ 1e-6 между его концами",
                               "Cut {} passes through vertex {} (red ring), |cross| ≤ 1e-6 between its ends"};
constexpr Words kOutside{u8"Разрез {} проходит вне многоугольника: его середина (красное кольцо) не внутри",
                         "Cut {} runs outside the polygon: its middle (red ring) is not inside"};
constexpr Words kAlongEdge{u8"Разрез {} проходит по стороне e{}: его середина (красное кольцо) лежит на границе",
                           "Cut {} runs along edge e{}: its middle (red ring) lies on the boundary"};
constexpr Words kEndOnCut{u8"Конец {} разреза {} лежит на разрезе {} между его концами (красное кольцо)",
                          "End {} of cut {} lies on cut {} between its ends (red ring)"};
constexpr Words kOverlapping{u8"Разрезы {} и {} лежат на одной прямой и имеют общего больше, чем конец (красное кольцо)",
                             "Cuts {} and {} lie on one line and share more than an end (red ring)"};
constexpr Words kPieces{u8"Частей: {}, площадь многоугольника {}, доля (площадь / K) {}; на каждой части её площадь",
                        "{} pieces, polygon area {}, share (area / K) {}; each piece shows its area"};
constexpr Words kPiecesHidden{u8"Части не показаны: {}.", "Pieces not shown: {}."};
}  // namespace words

class Drawing {
 public:
  Drawing(const PictureModel& model, double top) : model_(model), view_(ScenePoints(model), {0, top, kWidth, kDrawingHeight}, 46) {
    for (const Point& v : model.vertices) screenVertices_.push_back(view_.ToScreen(v));
    centre_ = {kWidth / 2, top + kDrawingHeight / 2};
    if (!screenVertices_.empty()) {
      double x = 0, y = 0;
      for (const ScreenPoint& p : screenVertices_) x += p.x, y += p.y;
      centre_ = {x / screenVertices_.size(), y / screenVertices_.size()};
    }
  }

  void Draw(Svg& svg) {
    DrawPieces(svg);
    DrawEdgeLines(svg);
    DrawPolygon(svg);
    DrawDecisionLines(svg);
    DrawCuts(svg);
    DrawVertices(svg);
    DrawDecisionMarks(svg);
    DrawStrictFindings(svg);
    svg.out += "<g class=\"labels\">\n";
    LabelPlacer labels(svg);
    BlockPoints(labels);
    DecisionLabels(labels);
    VertexAndEdgeLabels(labels);
    CutLabels(labels);
    PieceLabels(labels);
    svg.out += "</g>\n";
  }

 private:
  static std::vector<DrawPoint> ScenePoints(const PictureModel& model) {
    std::vector<DrawPoint> points;
    for (const Point& vertex : model.vertices) points.push_back(ToDraw(vertex));
    for (const CutSeen& cut : model.cuts)
      for (int e = 0; e < cut.endsRead; ++e) points.push_back(ToDraw(cut.ends[e].point));
    return points;
  }

  // Both cuts of a deciding pair, the earlier one too; the one cut a cut's own test failed.
  bool IsFaultCut(int number) const {
    const Decision& d = model_.decision;
    if (IsPairFailure(d.kind)) return number == d.first || number == d.second;
    return IsCutFailure(d.kind) && number == d.cut;
  }
  bool StrictCrossing() const { return model_.strict && model_.decision.kind == Deciding::Crossing; }
  bool ClassicCrossing() const { return !model_.strict && model_.decision.kind == Deciding::Crossing; }
  // Of two coinciding cuts the later one is drawn wide and dashed over the earlier.
  bool IsDashedCut(int number) const {
    return model_.decision.kind == Deciding::Coinciding && number == model_.decision.second;
  }

  ScreenPoint VertexAt(int index) const { return screenVertices_[static_cast<std::size_t>(index) % screenVertices_.size()]; }

  void DrawPieces(Svg& svg) {
    if (!model_.piecesShown) return;
    svg.out += "<g class=\"pieces\">\n";
    for (std::size_t i = 0; i < model_.pieces.size(); ++i) {
      std::vector<ScreenPoint> outline;
      for (const DrawPoint& p : model_.pieces[i].outline) outline.push_back(view_.ToScreen(p));
      svg.Polygon(outline, "piece", kPieceFills[i % std::size(kPieceFills)]);
    }
    svg.out += "</g>\n";
  }

  void DrawEdgeLines(Svg& svg) {
    svg.out += "<g class=\"edge-lines\">\n";
    for (int k = 0; k < model_.vertexCount; ++k) {
      ScreenPoint from, to;
      if (k != NearestEdge() - 1 && view_.LineAcross(VertexAt(k), VertexAt(k + 1), from, to)) svg.Line(from, to, "edge-line");
    }
    svg.out += "</g>\n";
  }

  void DrawPolygon(Svg& svg) {
    if (screenVertices_.size() >= 2) svg.Polygon(screenVertices_, model_.piecesShown ? "polygon with-pieces" : "polygon");
  }

  int NearestEdge() const { return model_.decision.kind == Deciding::EndOffPolygon ? FailingEnd().nearestEdge : 0; }
  const CutEndSeen& FailingEnd() const {
    const Decision& d = model_.decision;
    return model_.cuts[static_cast<std::size_t>(d.cut - 1)].ends[d.end - 1];
  }

  void DrawDecisionLines(Svg& svg) {
    const Decision& d = model_.decision;
    ScreenPoint from, to;
    if (d.kind == Deciding::EndOffPolygon && NearestEdge() > 0 &&
        view_.LineAcross(VertexAt(NearestEdge() - 1), VertexAt(NearestEdge()), from, to))
      svg.Line(from, to, "nearest");
    if (ClassicCrossing()) {
      const CutSeen& earlier = model_.cuts[static_cast<std::size_t>(d.first - 1)];
      if (view_.LineAcross(view_.ToScreen(earlier.ends[0].point), view_.ToScreen(earlier.ends[1].point), from, to))
        svg.Line(from, to, "fault across");
    }
  }

  // What the strict rule found, over the cuts: the part of a cut outside the polygon, the
  // vertex it touches, the middle on the boundary, the point where two cuts meet.
  void DrawStrictFindings(Svg& svg) {
    const Decision& d = model_.decision;
    if (!model_.strict || d.kind == Deciding::Nothing || d.kind == Deciding::EndOffPolygon) return;
    svg.out += "<g class=\"strict-findings\">\n";
    if (d.kind == Deciding::CrossesEdge || d.kind == Deciding::TouchesVertex || d.kind == Deciding::Outside)
      for (const DrawSegment& part : OutsideParts(model_, d.cut))
        svg.Line(view_.ToScreen(part.from), view_.ToScreen(part.to), "fault outside");
    if (d.kind == Deciding::TouchesVertex && d.vertex >= 1 && d.vertex <= model_.vertexCount)
      svg.Circle(VertexAt(d.vertex - 1), 9, "fault touched");
    if (d.kind == Deciding::AlongBoundary || d.kind == Deciding::Outside)
      svg.Circle(view_.ToScreen(MiddleOf(model_.cuts[static_cast<std::size_t>(d.cut - 1)])), 7, "fault middle");
    if (d.kind == Deciding::NoLength)
      svg.Circle(view_.ToScreen(model_.cuts[static_cast<std::size_t>(d.cut - 1)].ends[0].point), 9, "fault");
    if (StrictCrossing() || d.kind == Deciding::EndOnCut || d.kind == Deciding::Overlapping)
      svg.Circle(view_.ToScreen(MeetingPoint(model_)), 11, "fault meeting");
    svg.out += "</g>\n";
  }

  void DrawCuts(Svg& svg) {
    svg.out += "<g class=\"cuts\">\n";
    for (const CutSeen& cut : model_.cuts) {
      const ScreenPoint a = view_.ToScreen(cut.ends[0].point);
      const bool fault = IsFaultCut(cut.number);
      if (cut.endsRead == 2) {
        std::string extra = fault ? " marker-end=\"url(#arrow-fault)\"" : " marker-end=\"url(#arrow)\"";
        if (IsDashedCut(cut.number)) extra += " style=\"stroke-width:7;stroke-dasharray:14 10;stroke-opacity:0.55\"";
        svg.Line(a, view_.ToScreen(cut.ends[1].point), fault ? "cut fault" : "cut", extra);
      }
      svg.Circle(a, 3.5, "cut-start");
    }
    svg.out += "</g>\n";
  }

  void DrawVertices(Svg& svg) {
    for (const ScreenPoint& p : screenVertices_) svg.Circle(p, screenVertices_.size() == 1 ? 4 : 3, "vertex");
  }

  void DrawDecisionMarks(Svg& svg) {
    const Decision& d = model_.decision;
    if (d.kind == Deciding::EndOffPolygon) svg.Circle(view_.ToScreen(FailingEnd().point), 9, "fault");
    if (ClassicCrossing()) {
      const CutSeen& later = model_.cuts[static_cast<std::size_t>(d.second - 1)];
      for (const CutEndSeen& end : later.ends) svg.Circle(view_.ToScreen(end.point), 6, "fault side");
    }
  }

  void BlockPoints(LabelPlacer& labels) {
    for (const ScreenPoint& p : screenVertices_) labels.Block(p, 4);
    for (const CutSeen& cut : model_.cuts) {
      for (int e = 0; e < cut.endsRead; ++e) labels.Block(view_.ToScreen(cut.ends[e].point), 6);
      if (cut.endsRead == 2) labels.BlockLine(view_.ToScreen(cut.ends[0].point), view_.ToScreen(cut.ends[1].point));
    }
    ScreenPoint from, to;
    if (ClassicCrossing()) {
      const CutSeen& earlier = model_.cuts[static_cast<std::size_t>(model_.decision.first - 1)];
      if (view_.LineAcross(view_.ToScreen(earlier.ends[0].point), view_.ToScreen(earlier.ends[1].point), from, to))
        labels.BlockLine(from, to);
    }
  }

  void DecisionLabels(LabelPlacer& labels) {
    const Decision& d = model_.decision;
    if (d.kind == Deciding::EndOffPolygon) {
      const ScreenPoint p = view_.ToScreen(FailingEnd().point);
      labels.Place({Offset(p, 0, -15), Offset(p, 0, 26)}, "fault", Fill(model_.language, words::kEndOfCut, {std::to_string(d.end), std::to_string(d.cut)}), 13, "middle", true);
    }
    if (ClassicCrossing()) {
      const CutSeen& later = model_.cuts[static_cast<std::size_t>(d.second - 1)];
      const long double values[2] = {d.d1, d.d2};
      for (int e = 0; e < 2; ++e) {
        const ScreenPoint p = view_.ToScreen(later.ends[e].point);
        const std::string text = EscapeXml(Label("d", e + 1).append(" = ").append(Short(values[e])));
        labels.Place({Offset(p, 10, -10), Offset(p, 10, 20)}, "fault", text, 13, "start", true);
      }
    }
  }

  void VertexAndEdgeLabels(LabelPlacer& labels) {
    const std::size_t n = screenVertices_.size();
    for (std::size_t k = 0; k < n; ++k) {
      const ScreenPoint p = screenVertices_[k];
      const ScreenPoint out = Away(centre_, p);
      labels.Place({Offset(p, out.x * 15, out.y * 15 + 4), Offset(p, out.x * 26, out.y * 26 + 4)}, "vertex-label",
                   Label("", static_cast<long long>(k + 1)), 13);
    }
    for (std::size_t k = 0; n >= 2 && k < n; ++k) {
      const ScreenPoint p = screenVertices_[k], q = screenVertices_[(k + 1) % n];
      const auto at = [&](double t, double distance) {
        const ScreenPoint point{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
        const ScreenPoint out = Away(centre_, point);
        return Offset(point, out.x * distance, out.y * distance + 4);
      };
      labels.Place({at(0.5, 14), at(0.35, 14), at(0.65, 14), at(0.2, 14), at(0.8, 14), at(0.5, 26)}, "edge-label",
                   Label("e", static_cast<long long>(k + 1)), 11);
    }
  }

  void CutLabels(LabelPlacer& labels) {
    for (const CutSeen& cut : model_.cuts) {
      if (cut.endsRead < 2) continue;
      const ScreenPoint a = view_.ToScreen(cut.ends[0].point), b = view_.ToScreen(cut.ends[1].point);
      const ScreenPoint along = Away(a, b);
      const double side = IsDashedCut(cut.number) ? -1 : 1;
      const auto at = [&](double t, double s) {
        return ScreenPoint{a.x + (b.x - a.x) * t - along.y * 12 * s, a.y + (b.y - a.y) * t + along.x * 12 * s + 4};
      };
      // Clear of the middle first, where symmetric scenes put vertices.
      labels.Place({at(0.35, side), at(0.2, side), at(0.5, side), at(0.65, side), at(0.8, side), at(0.35, -side),
                    at(0.2, -side), at(0.5, -side), at(0.65, -side), at(0.8, -side), at(0.1, side), at(0.9, side)},
                   IsFaultCut(cut.number) ? "cut-label fault" : "cut-label", Label("c", cut.number), 13);
    }
  }

  void PieceLabels(LabelPlacer& labels) {
    if (!model_.piecesShown) return;
    for (const Piece& piece : model_.pieces) {
      const ScreenPoint p = view_.ToScreen(piece.labelAt);
      // The strict rule promises K pieces; each one's area stands against the share.
      const std::string text = model_.strict ? Fill(model_.language, words::kAreaAndShare, {Short(piece.area), Short(model_.share)})
                                             : Fill(model_.language, words::kArea, {Short(piece.area)});
      labels.Place({Offset(p, 0, 4)}, "piece-label", EscapeXml(text), 12);
    }
  }

  const PictureModel& model_;
  View view_;
  std::vector<ScreenPoint> screenVertices_;
  ScreenPoint centre_{};
};

std::vector<std::string> LegendLines(const PictureModel& model) {
  const WordsLanguage language = model.language;
  const auto say = [language](const Words& text, std::initializer_list<std::string_view> values = {}) {
    return Fill(language, text, values);
  };
  const auto n = [](long long value) { return std::to_string(value); };
  std::vector<std::string> lines;
  if (!model.testRead) {
    lines.push_back(say(words::kUnread));
    return lines;
  }
  lines.push_back(say(words::kCounts, {n(model.pieceCount), n(model.vertexCount), n(static_cast<long long>(model.cuts.size()))}));
  if (model.strict) lines.push_back(say(words::kStrictRule));
  lines.push_back(say(words::kKey));
  const Decision& d = model.decision;
  switch (d.kind) {
    case Deciding::EndOffPolygon: {
      const CutEndSeen& end = model.cuts[static_cast<std::size_t>(d.cut - 1)].ends[d.end - 1];
      const std::string which = say(words::kWhichEnd, {n(d.end), n(d.cut)});
      if (end.nearestEdge == 0)
        lines.push_back(say(words::kNoEdges, {which}));
      else if (!model.strict)
        lines.push_back(say(words::kOffEveryLine, {which, n(end.nearestEdge), Short(end.absCross)}));
      else if (end.absCross < 1e-6)
        // The strict rule's end may lie on a line and still miss the edge: beyond its vertices.
        lines.push_back(say(words::kBeyondEdge, {which, n(end.nearestEdge), Short(end.absCross)}));
      else
        lines.push_back(say(words::kOffEveryEdge, {which, n(end.nearestEdge), Short(end.absCross)}));
      break;
    }
    case Deciding::Coinciding:
      lines.push_back(say(words::kCoinciding, {n(d.first), n(d.second), n(d.second)}));
      break;
    case Deciding::Crossing:
      if (model.strict) {
        lines.push_back(say(words::kStrictCrossing, {n(d.first), n(d.second)}));
        break;
      }
      lines.push_back(say(words::kClassicCrossing, {n(d.second), n(d.first), Short(d.d1), Short(d.d2), Short(d.d1 * d.d2)}));
      break;
    case Deciding::NoLength:
      lines.push_back(say(words::kNoLength, {n(d.cut)}));
      break;
    case Deciding::CrossesEdge:
      lines.push_back(say(words::kCrossesEdge, {n(d.cut), n(d.edge)}));
      break;
    case Deciding::TouchesVertex:
      lines.push_back(say(words::kTouchesVertex, {n(d.cut), n(d.vertex)}));
      break;
    case Deciding::Outside:
      lines.push_back(say(words::kOutside, {n(d.cut)}));
      break;
    case Deciding::AlongBoundary:
      lines.push_back(say(words::kAlongEdge, {n(d.cut), n(d.edge)}));
      break;
    case Deciding::EndOnCut:
      lines.push_back(say(words::kEndOnCut, {n(d.end), n(d.cut), n(d.cut == d.first ? d.second : d.first)}));
      break;
    case Deciding::Overlapping:
      lines.push_back(say(words::kOverlapping, {n(d.first), n(d.second)}));
      break;
    case Deciding::Nothing:
      break;
  }
  if (model.verdict == VerdictKind::Accepted) {
    if (model.piecesShown)
      lines.push_back(say(words::kPieces, {n(static_cast<long long>(model.pieces.size())), Short(model.polygonArea), Short(model.share)}));
    else if (!model.piecesNote.empty())
      lines.push_back(say(words::kPiecesHidden, {model.piecesNote}));
  }
  return lines;
}

}  // namespace

std::string VerdictTitle(const PictureModel& model) {
  std::string title = Cp866ToXml(model.description);
  if (!model.comment.empty()) title.append(" ").append(Cp866ToXml(model.comment));
  return title;
}

std::string SvgElement(const PictureModel& model) {
  const std::vector<std::string> title = TitleLines(model);
  const std::vector<std::string> legend = LegendLines(model);
  const double drawingTop = 14 + kLineHeight * title.size();
  const double legendTop = drawingTop + kDrawingHeight + 6;
  const double height = legendTop + kLineHeight * legend.size() + 8;

  Svg svg;
  svg.out += "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + Number(kWidth) + " " + Number(height) +
             "\" width=\"100%\" height=\"100%\" data-verdict=\"" + std::string(VerdictMark(model.verdict)) +
             "\" data-comment=\"" + Cp866ToXml(model.comment) + "\">\n";
  svg.out += "<title>" + VerdictTitle(model) + "</title>\n";
  svg.out += "<style>" + std::string(kStyle) + "</style>\n";
  svg.out +=
      "<defs>"
      "<marker id=\"arrow\" viewBox=\"0 0 10 10\" refX=\"9\" refY=\"5\" markerWidth=\"7\" markerHeight=\"7\" "
      "orient=\"auto-start-reverse\"><path d=\"M0,0 L10,5 L0,10 z\" fill=\"#111\"/></marker>"
      "<marker id=\"arrow-fault\" viewBox=\"0 0 10 10\" refX=\"9\" refY=\"5\" markerWidth=\"5\" markerHeight=\"5\" "
      "orient=\"auto-start-reverse\"><path d=\"M0,0 L10,5 L0,10 z\" fill=\"#e00000\"/></marker>"
      "</defs>\n";
  svg.out += "<rect x=\"0\" y=\"0\" width=\"" + Number(kWidth) + "\" height=\"" + Number(height) + "\" fill=\"#ffffff\"/>\n";
  svg.out += "<rect x=\"0\" y=\"" + Number(drawingTop) + "\" width=\"" + Number(kWidth) + "\" height=\"" +
             Number(kDrawingHeight) + "\" fill=\"#fbfbfd\" stroke=\"#dde\"/>\n";

  const std::string colour(kTitleColours[static_cast<int>(model.verdict)]);
  svg.out += "<g class=\"verdict\">\n";
  for (std::size_t i = 0; i < title.size(); ++i)
    svg.out += "<text class=\"title\" x=\"12\" y=\"" + Number(8 + kLineHeight * (i + 1) - 4) + "\" fill=\"" + colour +
               "\" style=\"fill:" + colour + "\">" + title[i] + "</text>\n";
  svg.out += "</g>\n";

  if (model.testRead) Drawing(model, drawingTop).Draw(svg);

  for (std::size_t i = 0; i < legend.size(); ++i)
    svg.Text({12, legendTop + kLineHeight * (i + 1) - 6}, "legend", EscapeXml(legend[i]), "start");
  svg.out += "</svg>\n";
  return svg.out;
}

std::string SvgDocument(const PictureModel& model) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + SvgElement(model);
}

}  // namespace picture
