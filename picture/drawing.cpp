#include "picture/drawing.h"

#include <array>
#include <cmath>
#include <span>
#include <string>

#include "picture/inset.h"
#include "picture/label_placer.h"
#include "picture/legend.h"
#include "picture/messages.h"
#include "picture/strict_findings.h"
#include "picture/view.h"

namespace picture {
namespace {

using checker::Failure;
using geometry::Point;

// Used in turn by piece index: the ninth piece takes the first fill again.
constexpr std::string_view kPieceFills[] = {"#cfe8ff", "#ffe2b8", "#d4f4d0", "#f6d0f0",
                                            "#fff3b0", "#d8d4ff", "#c8f0ec", "#ffd6d0"};

// A prefix and a number; built by appending (g++ 12 misreads "literal" + string as overlap).
std::string Label(std::string_view prefix, long long number) {
  std::string label(prefix);
  label += std::to_string(number);
  return label;
}

ScreenPoint Offset(ScreenPoint p, double dx, double dy) { return {p.x + dx, p.y + dy}; }

// A unit step from `from` towards `to`, or upwards when they coincide.
ScreenPoint Away(ScreenPoint from, ScreenPoint to) {
  // From (0, 0) to (3, 4) the length is 5 and the step (0.6, 0.8). The threshold avoids dividing
  // by a length of nearly zero; screen y grows downwards, so (0, -1) is up.
  const double dx = to.x - from.x, dy = to.y - from.y, length = std::hypot(dx, dy);
  return length < 1e-9 ? ScreenPoint{0, -1} : ScreenPoint{dx / length, dy / length};
}

void Line(Markup& svg, ScreenPoint a, ScreenPoint b, std::string_view cls) {
  svg.Empty("line", {{"class", cls}, {"x1", a.x}, {"y1", a.y}, {"x2", b.x}, {"y2", b.y}});
}

void Circle(Markup& svg, ScreenPoint c, double r, std::string_view cls) {
  svg.Empty("circle", {{"class", cls}, {"cx", c.x}, {"cy", c.y}, {"r", r}});
}

void Polygon(Markup& svg, std::span<const ScreenPoint> points, std::string_view cls, std::string_view fill = {}) {
  if (fill.empty()) svg.Empty("polygon", {{"class", cls}, {"points", points}});
  else svg.Empty("polygon", {{"class", cls}, {"points", points}, {"fill", fill}});
}

class Drawing {
 public:
  // A fault too small to see takes the drawing's right part for its inset; the rest is the
  // scene's. Whether there is one the whole drawing's scale decides, and without one that
  // view is the drawing's.
  Drawing(const PictureModel& model, double top) : Drawing(model, top, ScenePoints(model)) {}

  Drawing(const PictureModel& model, double top, const std::vector<DrawPoint>& scene)
      : model_(model), view_(scene, {0, top, kDrawingWidth, kDrawingHeight}, kMargin), top_(top) {
    inset_ = InsetFor(model, view_.Scale());
    if (inset_) view_ = View(scene, {0, top, kDrawingWidth - kInsetColumn, kDrawingHeight}, kMargin);
    spots_.reserve(32);  // the most places a label is given (a cut's)
    // Every point on the screen once: the marks, the lines and the labels' places all use them.
    screenVertices_.reserve(model.vertices.size());
    for (const Point& v : model.vertices) screenVertices_.push_back(view_.ToScreen(v));
    screenEnds_.reserve(model.cuts.size());
    for (const CutSeen& cut : model.cuts) {
      std::array<ScreenPoint, 2>& ends = screenEnds_.emplace_back();
      for (int e = 0; e < cut.endsRead; ++e) ends[static_cast<std::size_t>(e)] = view_.ToScreen(cut.ends[e].point);
    }
    if (model.piecesShown) {
      std::size_t corners = 0;
      for (const Piece& piece : model.pieces) corners += piece.outline.size();
      pieceCorners_.reserve(corners);
      pieceStarts_.reserve(model.pieces.size() + 1);
      for (const Piece& piece : model.pieces) {
        pieceStarts_.push_back(pieceCorners_.size());
        for (const DrawPoint& corner : piece.outline) pieceCorners_.push_back(view_.ToScreen(corner));
      }
      pieceStarts_.push_back(pieceCorners_.size());
    }
    centre_ = {kDrawingWidth / 2, top + kDrawingHeight / 2};
    if (!screenVertices_.empty()) {
      double x = 0, y = 0;
      for (const ScreenPoint& p : screenVertices_) x += p.x, y += p.y;
      centre_ = {x / screenVertices_.size(), y / screenVertices_.size()};
    }
  }

  std::vector<KeyEntry> Draw(Markup& svg) {
    DrawPieces(svg);
    DrawEdgeLines(svg);
    DrawPolygon(svg);
    DrawDecisionLines(svg);
    DrawCuts(svg);
    DrawVertices(svg);
    DrawDecisionMarks(svg);
    DrawStrictFindings(svg);
    svg.Open("g", {{"class", "labels"}});
    LabelPlacer labels(svg, view_.area());
    BlockDrawn(labels);
    // The fault's first; the pieces' last, as they may move anywhere inside their piece.
    DecisionLabels(labels);
    VertexAndEdgeLabels(labels);
    CutLabels(labels);
    PieceLabels(labels);
    svg.Close("g");
    if (inset_) {
      DrawInsetMark(*inset_, view_, svg);
      DrawInset(model_, *inset_, view_.Scale(), {kDrawingWidth - kInsetColumn, top_, kInsetColumn, kDrawingHeight}, svg);
    }
    return labels.Key();
  }

 private:
  static std::vector<DrawPoint> ScenePoints(const PictureModel& model) {
    std::vector<DrawPoint> points;
    points.reserve(model.vertices.size() + 2 * model.cuts.size());
    for (const Point& vertex : model.vertices) points.push_back(ToDraw(vertex));
    for (const CutSeen& cut : model.cuts)
      for (int e = 0; e < cut.endsRead; ++e) points.push_back(ToDraw(cut.ends[e].point));
    return points;
  }

  // Both cuts of a deciding pair, the earlier one too; the one cut a cut's own test failed.
  bool IsFaultCut(int number) const {
    const Decision& d = model_.decision;
    if (checker::IsPairFailure(d.kind)) return number == d.first || number == d.second;
    return checker::IsCutFailure(d.kind) && number == d.cut;
  }
  bool ClassicCrossing() const { return !model_.strict && model_.decision.kind == Failure::Crossing; }
  // Of two coinciding cuts the later one is drawn wide and dashed over the earlier.
  bool IsDashedCut(int number) const {
    return model_.decision.kind == Failure::Coinciding && number == model_.decision.second;
  }
  // Takes the cut's number, from 1 up to the count of cuts in the model; nothing checks the range.
  const CutSeen& Cut(int number) const { return model_.cuts[static_cast<std::size_t>(number - 1)]; }

  ScreenPoint VertexAt(int index) const { return screenVertices_[static_cast<std::size_t>(index) % screenVertices_.size()]; }
  // End e (0 or 1) of a cut, of those read.
  ScreenPoint EndAt(const CutSeen& cut, int e) const {
    return screenEnds_[static_cast<std::size_t>(cut.number - 1)][static_cast<std::size_t>(e)];
  }
  std::span<const ScreenPoint> PieceOnScreen(std::size_t i) const {
    return std::span(pieceCorners_).subspan(pieceStarts_[i], pieceStarts_[i + 1] - pieceStarts_[i]);
  }

  void DrawPieces(Markup& svg) {
    if (!model_.piecesShown) return;
    svg.Open("g", {{"class", "pieces"}});
    for (std::size_t i = 0; i < model_.pieces.size(); ++i) Polygon(svg, PieceOnScreen(i), "piece", kPieceFills[i % std::size(kPieceFills)]);
    svg.Close("g");
  }

  // The nearest edge's line is drawn once, as the decision's own (DrawDecisionLines).
  void DrawEdgeLines(Markup& svg) {
    svg.Open("g", {{"class", "edge-lines"}});
    for (int k = 0; k < model_.vertexCount; ++k) {
      ScreenPoint from, to;
      // k counts from 0 and NearestEdge from 1. With no nearest edge the comparison is against -1,
      // which matches no k, so no edge is passed over. The two points are used only when
      // LineAcross returns true.
      if (k != NearestEdge() - 1 && view_.LineAcross(VertexAt(k), VertexAt(k + 1), from, to)) Line(svg, from, to, "edge-line");
    }
    svg.Close("g");
  }

  void DrawPolygon(Markup& svg) {
    // A lone vertex makes no outline; DrawVertices still shows it, as a slightly larger dot.
    if (screenVertices_.size() >= 2) Polygon(svg, screenVertices_, model_.piecesShown ? "polygon with-pieces" : "polygon");
  }

  int NearestEdge() const { return model_.decision.kind == Failure::EndOffPolygon ? FailingEnd().nearestEdge : 0; }
  const CutEndSeen& FailingEnd() const { return Cut(model_.decision.cut).ends[model_.decision.end - 1]; }
  ScreenPoint FailingEndAt() const { return EndAt(Cut(model_.decision.cut), model_.decision.end - 1); }

  void DrawDecisionLines(Markup& svg) {
    ScreenPoint from, to;
    // Its edge's number, for tools: the line stands for that edge's own.
    if (NearestEdge() > 0 && view_.LineAcross(VertexAt(NearestEdge() - 1), VertexAt(NearestEdge()), from, to))
      svg.Empty("line", {{"class", "nearest"}, {"data-edge", std::to_string(NearestEdge())}, {"x1", from.x}, {"y1", from.y},
                         {"x2", to.x}, {"y2", to.y}});
    if (ClassicCrossing()) {
      const CutSeen& earlier = Cut(model_.decision.first);
      if (view_.LineAcross(EndAt(earlier, 0), EndAt(earlier, 1), from, to)) Line(svg, from, to, "fault across");
    }
  }

  // What the strict rule found, over the cuts: the part of a cut outside the polygon, the
  // vertex it touches, and where the checker found the fault (the record's meeting point).
  void DrawStrictFindings(Markup& svg) {
    const Decision& d = model_.decision;
    if (!model_.strict || d.kind == Failure::Nothing || d.kind == Failure::EndOffPolygon) return;
    svg.Open("g", {{"class", "strict-findings"}});
    if (d.kind == Failure::CrossesEdge || d.kind == Failure::TouchesVertex || d.kind == Failure::Outside)
      for (const DrawSegment& part : OutsideParts(model_, d.cut))
        Line(svg, view_.ToScreen(part.from), view_.ToScreen(part.to), "fault outside");
    if (d.kind == Failure::TouchesVertex && d.vertex >= 1 && d.vertex <= model_.vertexCount)
      Circle(svg, VertexAt(d.vertex - 1), 9, "fault touched");
    if (d.kind == Failure::AlongBoundary || d.kind == Failure::Outside) Circle(svg, view_.ToScreen(d.meeting), 7, "fault middle");
    if (d.kind == Failure::NoLength) Circle(svg, EndAt(Cut(d.cut), 0), 9, "fault");
    if (d.kind == Failure::CrossesEdge || d.kind == Failure::Crossing || d.kind == Failure::EndOnCut ||
        d.kind == Failure::Overlapping)
      Circle(svg, view_.ToScreen(d.meeting), 11, "fault meeting");
    svg.Close("g");
  }

  void DrawCuts(Markup& svg) {
    svg.Open("g", {{"class", "cuts"}});
    for (const CutSeen& cut : model_.cuts) {
      const ScreenPoint a = EndAt(cut, 0);
      const bool fault = IsFaultCut(cut.number);
      if (cut.endsRead == 2) {
        const ScreenPoint b = EndAt(cut, 1);
        const std::string number = std::to_string(cut.number);
        const std::string_view marker = fault ? "url(#arrow-fault)" : "url(#arrow)";
        if (IsDashedCut(cut.number))
          svg.Empty("line", {{"class", fault ? "cut fault" : "cut"}, {"data-cut", number}, {"x1", a.x}, {"y1", a.y}, {"x2", b.x},
                             {"y2", b.y}, {"marker-end", marker},
                             {"style", "stroke-width:7;stroke-dasharray:14 10;stroke-opacity:0.55"}});
        else
          svg.Empty("line", {{"class", fault ? "cut fault" : "cut"}, {"data-cut", number}, {"x1", a.x}, {"y1", a.y}, {"x2", b.x},
                             {"y2", b.y}, {"marker-end", marker}});
      }
      Circle(svg, a, 3.5, "cut-start");
    }
    svg.Close("g");
  }

  void DrawVertices(Markup& svg) {
    for (const ScreenPoint& p : screenVertices_) Circle(svg, p, screenVertices_.size() == 1 ? 4 : 3, "vertex");
  }

  void DrawDecisionMarks(Markup& svg) {
    const Decision& d = model_.decision;
    if (d.kind == Failure::EndOffPolygon) Circle(svg, FailingEndAt(), 9, "fault");
    if (ClassicCrossing())
      for (int e = 0; e < 2; ++e) Circle(svg, EndAt(Cut(d.second), e), 6, "fault side");
  }

  static constexpr LabelStyle kVertexStyle{"vertex-label", 13, Weight::Bold};
  static constexpr LabelStyle kEdgeStyle{"edge-label", 11, Weight::Regular};
  static constexpr LabelStyle kCutStyle{"cut-label", 13, Weight::Bold};
  static constexpr LabelStyle kFaultCutStyle{"cut-label fault", 13, Weight::Bold};
  static constexpr LabelStyle kPieceStyle{"piece-label", 12, Weight::Regular};
  static constexpr LabelStyle kFaultStyle{"fault", 13, Weight::Bold};

  // The stroke's half and a little more: what a label keeps off a drawn line.
  static constexpr double kCutReach = 2, kFaultCutReach = 2.5, kEdgeReach = 1.5;
  static constexpr std::size_t kFewEdges = 12;

  // A cut's arrowhead is as long as its marker times its stroke's width (the style's).
  double ArrowSize(int cut) const { return IsDashedCut(cut) ? 5 * 7 : IsFaultCut(cut) ? 5 * 3.5 : 7 * 2; }

  // Everything drawn that a label must not cover: the marks, the lines, the fault's marks.
  void BlockDrawn(LabelPlacer& labels) {
    const std::size_t n = screenVertices_.size();
    for (std::size_t k = 0; k < n; ++k) {
      const Owner vertex{Owner::Vertex, static_cast<int>(k + 1)}, edge{Owner::Edge, static_cast<int>(k + 1)};
      labels.BlockPoint(screenVertices_[k], 4, vertex);
      if (n < 2) continue;
      const ScreenPoint p = screenVertices_[k], q = VertexAt(static_cast<int>(k + 1));
      labels.BlockLine(p, q, kEdgeReach, edge);
      // The faint lines are kept off while they are few: the lines of many edges cover the view.
      ScreenPoint from, to;
      const bool nearest = static_cast<int>(k + 1) == NearestEdge();
      if ((nearest || n <= kFewEdges) && view_.LineAcross(p, q, from, to)) labels.BlockLine(from, to, 1, edge, !nearest);
    }
    for (const CutSeen& cut : model_.cuts) {
      const Owner owner{Owner::Cut, cut.number};
      const ScreenPoint a = EndAt(cut, 0);
      labels.BlockPoint(a, 5, owner);
      if (cut.endsRead < 2) continue;
      const ScreenPoint b = EndAt(cut, 1), along = Away(a, b);
      const double arrow = ArrowSize(cut.number);
      labels.BlockLine(a, b, IsDashedCut(cut.number) ? 4.5 : IsFaultCut(cut.number) ? kFaultCutReach : kCutReach, owner);
      labels.BlockLine(Offset(b, along.x * arrow * 0.1, along.y * arrow * 0.1), Offset(b, -along.x * arrow * 0.9, -along.y * arrow * 0.9),
                       arrow / 2, owner);
    }
    const Decision& d = model_.decision;
    const Owner fault{Owner::Fault, 0};
    ScreenPoint from, to;
    if (ClassicCrossing()) {
      const CutSeen& earlier = Cut(d.first);
      if (view_.LineAcross(EndAt(earlier, 0), EndAt(earlier, 1), from, to))
        labels.BlockLine(from, to, 1.5, {Owner::Fault, 1});  // no label's own: d1 and d2 label the ends
      for (int e = 0; e < 2; ++e) labels.BlockPoint(EndAt(Cut(d.second), e), 7, fault);
    }
    if (d.kind == Failure::EndOffPolygon) labels.BlockPoint(FailingEndAt(), 11, fault);
    if (inset_) labels.BlockPoint(view_.ToScreen(inset_->point), 10, fault);  // the inset's square
    if (!model_.strict || d.kind == Failure::Nothing || d.kind == Failure::EndOffPolygon) return;
    if (d.kind == Failure::CrossesEdge || d.kind == Failure::TouchesVertex || d.kind == Failure::Outside)
      for (const DrawSegment& part : OutsideParts(model_, d.cut))
        labels.BlockLine(view_.ToScreen(part.from), view_.ToScreen(part.to), 6.5, {Owner::Cut, d.cut});
    if (d.kind == Failure::TouchesVertex && d.vertex >= 1 && d.vertex <= model_.vertexCount)
      labels.BlockPoint(VertexAt(d.vertex - 1), 11, fault);
    if (d.kind == Failure::AlongBoundary || d.kind == Failure::Outside) labels.BlockPoint(view_.ToScreen(d.meeting), 9, fault);
    if (d.kind == Failure::NoLength) labels.BlockPoint(EndAt(Cut(d.cut), 0), 11, fault);
    if (d.kind == Failure::CrossesEdge || d.kind == Failure::Crossing || d.kind == Failure::EndOnCut ||
        d.kind == Failure::Overlapping)
      labels.BlockPoint(view_.ToScreen(d.meeting), 13, fault);
  }

  void DecisionLabels(LabelPlacer& labels) {
    const Decision& d = model_.decision;
    const Owner fault{Owner::Fault, 0};
    if (d.kind == Failure::EndOffPolygon) {
      const ScreenPoint p = FailingEndAt();
      labels.Place(Spots({{p, {0, -1}, 12}, {p, {0, 1}, 12}, {p, {1, 0}, 12}, {p, {-1, 0}, 12}}), Anchors({p}), kFaultStyle,
                   Fill(model_.language, messages::labels::kEndOfCut, {std::to_string(d.end), std::to_string(d.cut)}), fault);
    }
    if (ClassicCrossing()) {
      const long double values[2] = {d.d1, d.d2};
      for (int e = 0; e < 2; ++e) {
        const ScreenPoint p = EndAt(Cut(d.second), e);
        constexpr double kSlant = 0.7071;
        labels.Place(Spots({{p, {kSlant, -kSlant}, 6}, {p, {kSlant, kSlant}, 6}, {p, {-kSlant, -kSlant}, 6}, {p, {-kSlant, kSlant}, 6},
                            {p, {1, 0}, 8}, {p, {-1, 0}, 8}}),
                     Anchors({p}), kFaultStyle, Label("d", e + 1).append(" = ").append(ShortReal(values[e])), fault);
      }
    }
  }

  // Every piece is labelled inside itself: at the point farthest from its boundary, or a
  // little above or below it where another label stands there; else outside the polygon,
  // where it stands in no other piece, with a leader.
  void PieceLabels(LabelPlacer& labels) {
    if (!model_.piecesShown) return;
    for (std::size_t i = 0; i < model_.pieces.size(); ++i) {
      const Piece& piece = model_.pieces[i];
      const ScreenPoint p = view_.ToScreen(piece.labelAt);
      labels.Place(Spots({{p, {0, 0}, 0}, {p, {0, -1}, 1}, {p, {0, 1}, 1}}), LeaderAnchors(PieceOnScreen(i), p), kPieceStyle,
                   PieceLabel(model_, piece), {}, &screenVertices_);
    }
  }

  // Where a piece's leader may start: its label point, and inside its two ends farthest apart
  // across the screen, where a thin piece comes nearest the room outside the polygon.
  const std::vector<ScreenPoint>& LeaderAnchors(std::span<const ScreenPoint> outline, ScreenPoint labelAt) {
    std::vector<ScreenPoint>& anchors = Anchors({labelAt});
    if (outline.empty()) return anchors;
    ScreenPoint low = outline[0], high = low;
    for (const ScreenPoint& s : outline) {
      if (s.x < low.x) low = s;
      if (s.x > high.x) high = s;
    }
    for (const ScreenPoint end : {low, high}) {
      const ScreenPoint in = Away(end, labelAt);
      anchors.push_back(Offset(end, in.x * 6, in.y * 6));
    }
    return anchors;
  }

  // Each edge's number beside its middle outside the polygon, then along it, then inside;
  // then each vertex's beside it away from the middle, turning both ways where that is taken
  // (a vertex has room all round, a short edge only beside itself).
  void VertexAndEdgeLabels(LabelPlacer& labels) {
    const std::size_t n = screenVertices_.size();
    const double orientation = ScreenArea() > 0 ? 1 : -1;
    for (std::size_t k = 0; n >= 2 && k < n; ++k) {
      const ScreenPoint p = screenVertices_[k], q = screenVertices_[(k + 1) % n], along = Away(p, q);
      const ScreenPoint outside{along.y * orientation, -along.x * orientation};
      std::vector<Spot>& spots = Spots();
      const auto at = [&](double t) { return ScreenPoint{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t}; };
      for (const double t : {0.5, 0.35, 0.65, 0.2, 0.8}) spots.push_back({at(t), outside, 3});
      spots.push_back({at(0.5), outside, 12});
      for (const double t : {0.5, 0.35, 0.65}) spots.push_back({at(t), {-outside.x, -outside.y}, 3});
      labels.Place(spots, Anchors({{(p.x + q.x) / 2, (p.y + q.y) / 2}}), kEdgeStyle, Label("e", static_cast<long long>(k + 1)),
                   {Owner::Edge, static_cast<int>(k + 1)});
    }
    for (std::size_t k = 0; k < n; ++k) {
      const ScreenPoint p = screenVertices_[k], out = Away(centre_, p);
      std::vector<Spot>& spots = Spots();
      for (const double gap : {4.0, 10.0})
        for (const Turn turn : kEighths) spots.push_back({p, Turned(out, turn), gap});
      for (const Turn turn : kFarTurns) spots.push_back({p, Turned(out, turn), 18});
      labels.Place(spots, Anchors({p}), kVertexStyle, Label("", static_cast<long long>(k + 1)), {Owner::Vertex, static_cast<int>(k + 1)});
    }
  }

  // Beside the cut clear of its middle first, where symmetric scenes put vertices; then
  // beyond its ends, then on its own line between close cuts.
  void CutLabels(LabelPlacer& labels) {
    for (const CutSeen& cut : model_.cuts) {
      if (cut.endsRead < 2) {
        // A cut whose output ended after its first end: its number beside its ring.
        const ScreenPoint a = EndAt(cut, 0);
        std::vector<Spot>& spots = Spots();
        for (const Turn turn : kEighths) spots.push_back({a, Turned({0, -1}, turn), 6});
        labels.Place(spots, Anchors({a}), IsFaultCut(cut.number) ? kFaultCutStyle : kCutStyle, Label("c", cut.number),
                     {Owner::Cut, cut.number}, &screenVertices_);
        continue;
      }
      const ScreenPoint a = EndAt(cut, 0), b = EndAt(cut, 1);
      const ScreenPoint along = Away(a, b);
      const double side = IsDashedCut(cut.number) ? -1 : 1;
      // Clear of the wide dashed line of a coinciding pair, on either of its cuts.
      const double reach = model_.decision.kind == Failure::Coinciding && IsFaultCut(cut.number) ? 6 : 3;
      std::vector<Spot>& spots = Spots();
      for (const double s : {side, -side})
        for (const double t : {0.35, 0.2, 0.5, 0.65, 0.8, 0.1, 0.9})
          spots.push_back({{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, {-along.y * s, along.x * s}, reach});
      // Beyond an end, in line with the cut: close cuts' labels there stand in columns.
      for (const double gap : {0.0, 26.0, 52.0}) {
        spots.push_back({b, along, ArrowSize(cut.number) * 0.1 + 3 + gap});
        spots.push_back({a, {-along.x, -along.y}, 6 + gap});
      }
      // Between close cuts, on its own line.
      for (const double t : {0.35, 0.65, 0.5}) spots.push_back({{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, {0, 0}, 0});
      // Led out, from an end to the room outside the polygon, clear of the other cuts' middles.
      labels.Place(spots, Anchors({a, b}), IsFaultCut(cut.number) ? kFaultCutStyle : kCutStyle, Label("c", cut.number),
                   {Owner::Cut, cut.number}, &screenVertices_);
    }
  }

  // Twice the polygon's area on the screen, its sign its turning (screen axes).
  double ScreenArea() const {
    double sum = 0;
    for (std::size_t k = 0; k < screenVertices_.size(); ++k) {
      const ScreenPoint p = screenVertices_[k], q = VertexAt(static_cast<int>(k + 1));
      sum += p.x * q.y - q.x * p.y;
    }
    return sum;
  }

  // A turn by its cosine and sine: the vertices' directions, away from the middle first.
  struct Turn {
    double cos, sin;
  };
  static constexpr Turn kEighths[] = {{1, 0},           {0.7071, 0.7071},  {0.7071, -0.7071}, {0, 1},
                                      {0, -1},          {-0.7071, 0.7071}, {-0.7071, -0.7071}, {-1, 0}};
  static constexpr Turn kFarTurns[] = {{1, 0}, {0.9211, 0.3894}, {0.9211, -0.3894}, {0.7071, 0.7071}, {0.7071, -0.7071}};
  static ScreenPoint Turned(ScreenPoint u, Turn turn) { return {u.x * turn.cos - u.y * turn.sin, u.x * turn.sin + u.y * turn.cos}; }

  // One list of places and one of anchors, refilled for each label: a drawing has hundreds
  // of labels, and a list made for each was an allocation for each.
  std::vector<Spot>& Spots(std::initializer_list<Spot> spots = {}) {
    spots_.assign(spots);
    return spots_;
  }
  std::vector<ScreenPoint>& Anchors(std::initializer_list<ScreenPoint> anchors) {
    anchors_.assign(anchors);
    return anchors_;
  }

  static constexpr double kMargin = 46;

  const PictureModel& model_;
  std::optional<Inset> inset_;
  View view_;
  double top_;
  std::vector<Spot> spots_;
  std::vector<ScreenPoint> anchors_;
  std::vector<ScreenPoint> screenVertices_;
  std::vector<std::array<ScreenPoint, 2>> screenEnds_;  // cut k's at k - 1
  std::vector<ScreenPoint> pieceCorners_;  // every shown piece's outline, one after another
  std::vector<std::size_t> pieceStarts_;   // piece i's first corner; its end the next one's start
  ScreenPoint centre_{};
};

}  // namespace

std::vector<KeyEntry> DrawModel(const PictureModel& model, double top, Markup& svg) { return Drawing(model, top).Draw(svg); }

}  // namespace picture
