#include "picture/drawing.h"

#include <cmath>
#include <string>

#include "picture/inset.h"
#include "picture/label_placer.h"
#include "picture/legend.h"
#include "picture/strict_findings.h"
#include "picture/view.h"

namespace picture {
namespace {

using checker::Failure;
using geometry::Point;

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
  const double dx = to.x - from.x, dy = to.y - from.y, length = std::hypot(dx, dy);
  return length < 1e-9 ? ScreenPoint{0, -1} : ScreenPoint{dx / length, dy / length};
}

void Line(Markup& svg, ScreenPoint a, ScreenPoint b, std::string_view cls) {
  svg.Empty("line", {{"class", cls}, {"x1", Number(a.x)}, {"y1", Number(a.y)}, {"x2", Number(b.x)}, {"y2", Number(b.y)}});
}

void Circle(Markup& svg, ScreenPoint c, double r, std::string_view cls) {
  svg.Empty("circle", {{"class", cls}, {"cx", Number(c.x)}, {"cy", Number(c.y)}, {"r", Number(r)}});
}

void Polygon(Markup& svg, const std::vector<ScreenPoint>& points, std::string_view cls, std::string_view fill = {}) {
  std::string list;
  for (const ScreenPoint& p : points) list.append(Number(p.x)).append(",").append(Number(p.y)).append(" ");
  if (fill.empty()) svg.Empty("polygon", {{"class", cls}, {"points", list}});
  else svg.Empty("polygon", {{"class", cls}, {"points", list}, {"fill", fill}});
}

class Drawing {
 public:
  // A fault too small to see takes the drawing's right part for its inset; the rest is the
  // scene's.
  Drawing(const PictureModel& model, double top)
      : model_(model),
        inset_(InsetFor(model, View(ScenePoints(model), {0, top, kDrawingWidth, kDrawingHeight}, kMargin).Scale())),
        view_(ScenePoints(model), {0, top, inset_ ? kDrawingWidth - kInsetColumn : kDrawingWidth, kDrawingHeight}, kMargin),
        top_(top) {
    for (const Point& v : model.vertices) screenVertices_.push_back(view_.ToScreen(v));
    centre_ = {kDrawingWidth / 2, top + kDrawingHeight / 2};
    if (!screenVertices_.empty()) {
      double x = 0, y = 0;
      for (const ScreenPoint& p : screenVertices_) x += p.x, y += p.y;
      centre_ = {x / screenVertices_.size(), y / screenVertices_.size()};
    }
  }

  void Draw(Markup& svg) {
    DrawPieces(svg);
    DrawEdgeLines(svg);
    DrawPolygon(svg);
    DrawDecisionLines(svg);
    DrawCuts(svg);
    DrawVertices(svg);
    DrawDecisionMarks(svg);
    DrawStrictFindings(svg);
    svg.Open("g", {{"class", "labels"}});
    LabelPlacer labels(svg);
    BlockPoints(labels);
    DecisionLabels(labels);
    PieceLabels(labels);
    VertexAndEdgeLabels(labels);
    CutLabels(labels);
    svg.Close("g");
    if (inset_) {
      DrawInsetMark(*inset_, view_, svg);
      DrawInset(model_, *inset_, view_.Scale(), {kDrawingWidth - kInsetColumn, top_, kInsetColumn, kDrawingHeight}, svg);
    }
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
    if (checker::IsPairFailure(d.kind)) return number == d.first || number == d.second;
    return checker::IsCutFailure(d.kind) && number == d.cut;
  }
  bool ClassicCrossing() const { return !model_.strict && model_.decision.kind == Failure::Crossing; }
  // Of two coinciding cuts the later one is drawn wide and dashed over the earlier.
  bool IsDashedCut(int number) const {
    return model_.decision.kind == Failure::Coinciding && number == model_.decision.second;
  }
  const CutSeen& Cut(int number) const { return model_.cuts[static_cast<std::size_t>(number - 1)]; }

  ScreenPoint VertexAt(int index) const { return screenVertices_[static_cast<std::size_t>(index) % screenVertices_.size()]; }

  void DrawPieces(Markup& svg) {
    if (!model_.piecesShown) return;
    svg.Open("g", {{"class", "pieces"}});
    for (std::size_t i = 0; i < model_.pieces.size(); ++i) {
      std::vector<ScreenPoint> outline;
      for (const DrawPoint& p : model_.pieces[i].outline) outline.push_back(view_.ToScreen(p));
      Polygon(svg, outline, "piece", kPieceFills[i % std::size(kPieceFills)]);
    }
    svg.Close("g");
  }

  // The nearest edge's line is drawn once, as the decision's own (DrawDecisionLines).
  void DrawEdgeLines(Markup& svg) {
    svg.Open("g", {{"class", "edge-lines"}});
    for (int k = 0; k < model_.vertexCount; ++k) {
      ScreenPoint from, to;
      if (k != NearestEdge() - 1 && view_.LineAcross(VertexAt(k), VertexAt(k + 1), from, to)) Line(svg, from, to, "edge-line");
    }
    svg.Close("g");
  }

  void DrawPolygon(Markup& svg) {
    if (screenVertices_.size() >= 2) Polygon(svg, screenVertices_, model_.piecesShown ? "polygon with-pieces" : "polygon");
  }

  int NearestEdge() const { return model_.decision.kind == Failure::EndOffPolygon ? FailingEnd().nearestEdge : 0; }
  const CutEndSeen& FailingEnd() const { return Cut(model_.decision.cut).ends[model_.decision.end - 1]; }

  void DrawDecisionLines(Markup& svg) {
    ScreenPoint from, to;
    if (NearestEdge() > 0 && view_.LineAcross(VertexAt(NearestEdge() - 1), VertexAt(NearestEdge()), from, to))
      Line(svg, from, to, "nearest");
    if (ClassicCrossing()) {
      const CutSeen& earlier = Cut(model_.decision.first);
      if (view_.LineAcross(view_.ToScreen(earlier.ends[0].point), view_.ToScreen(earlier.ends[1].point), from, to))
        Line(svg, from, to, "fault across");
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
    if (d.kind == Failure::NoLength) Circle(svg, view_.ToScreen(Cut(d.cut).ends[0].point), 9, "fault");
    if (d.kind == Failure::CrossesEdge || d.kind == Failure::Crossing || d.kind == Failure::EndOnCut ||
        d.kind == Failure::Overlapping)
      Circle(svg, view_.ToScreen(d.meeting), 11, "fault meeting");
    svg.Close("g");
  }

  void DrawCuts(Markup& svg) {
    svg.Open("g", {{"class", "cuts"}});
    for (const CutSeen& cut : model_.cuts) {
      const ScreenPoint a = view_.ToScreen(cut.ends[0].point);
      const bool fault = IsFaultCut(cut.number);
      if (cut.endsRead == 2) {
        const ScreenPoint b = view_.ToScreen(cut.ends[1].point);
        const std::string number = std::to_string(cut.number);
        const std::string_view marker = fault ? "url(#arrow-fault)" : "url(#arrow)";
        const std::string x1 = Number(a.x), y1 = Number(a.y), x2 = Number(b.x), y2 = Number(b.y);
        if (IsDashedCut(cut.number))
          svg.Empty("line", {{"class", fault ? "cut fault" : "cut"}, {"data-cut", number}, {"x1", x1}, {"y1", y1}, {"x2", x2},
                             {"y2", y2}, {"marker-end", marker},
                             {"style", "stroke-width:7;stroke-dasharray:14 10;stroke-opacity:0.55"}});
        else
          svg.Empty("line", {{"class", fault ? "cut fault" : "cut"}, {"data-cut", number}, {"x1", x1}, {"y1", y1}, {"x2", x2},
                             {"y2", y2}, {"marker-end", marker}});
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
    if (d.kind == Failure::EndOffPolygon) Circle(svg, view_.ToScreen(FailingEnd().point), 9, "fault");
    if (ClassicCrossing())
      for (const CutEndSeen& end : Cut(d.second).ends) Circle(svg, view_.ToScreen(end.point), 6, "fault side");
  }

  void BlockPoints(LabelPlacer& labels) {
    for (const ScreenPoint& p : screenVertices_) labels.Block(p, 4);
    if (inset_) labels.Block(view_.ToScreen(inset_->point), 10);  // the inset's square
    for (const CutSeen& cut : model_.cuts) {
      for (int e = 0; e < cut.endsRead; ++e) labels.Block(view_.ToScreen(cut.ends[e].point), 6);
      if (cut.endsRead == 2) labels.BlockLine(view_.ToScreen(cut.ends[0].point), view_.ToScreen(cut.ends[1].point));
    }
    ScreenPoint from, to;
    if (ClassicCrossing()) {
      const CutSeen& earlier = Cut(model_.decision.first);
      if (view_.LineAcross(view_.ToScreen(earlier.ends[0].point), view_.ToScreen(earlier.ends[1].point), from, to))
        labels.BlockLine(from, to);
    }
  }

  void DecisionLabels(LabelPlacer& labels) {
    const Decision& d = model_.decision;
    if (d.kind == Failure::EndOffPolygon) {
      const ScreenPoint p = view_.ToScreen(FailingEnd().point);
      labels.Place({Offset(p, 0, -15), Offset(p, 0, 26)}, "fault",
                   Fill(model_.language, kEndOfCut, {std::to_string(d.end), std::to_string(d.cut)}), 13, "middle", true);
    }
    if (ClassicCrossing()) {
      const long double values[2] = {d.d1, d.d2};
      for (int e = 0; e < 2; ++e) {
        const ScreenPoint p = view_.ToScreen(Cut(d.second).ends[e].point);
        labels.Place({Offset(p, 10, -10), Offset(p, 10, 20)}, "fault", Label("d", e + 1).append(" = ").append(ShortReal(values[e])),
                     13, "start", true);
      }
    }
  }

  // Every piece is labelled, inside itself: at the point farthest from its boundary, or a
  // little above or below it where another label stands there.
  void PieceLabels(LabelPlacer& labels) {
    if (!model_.piecesShown) return;
    for (const Piece& piece : model_.pieces) {
      const ScreenPoint p = Offset(view_.ToScreen(piece.labelAt), 0, 4);
      labels.Place({p, Offset(p, 0, -13), Offset(p, 0, 13)}, "piece-label", PieceLabel(model_, piece), 12, "middle", true);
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

  static constexpr auto kEndOfCut = checklib::Say(u8"конец {} c{}", "end {} of c{}");

  static constexpr double kMargin = 46;

  const PictureModel& model_;
  std::optional<Inset> inset_;
  View view_;
  double top_;
  std::vector<ScreenPoint> screenVertices_;
  ScreenPoint centre_{};
};

}  // namespace

void DrawModel(const PictureModel& model, double top, Markup& svg) { Drawing(model, top).Draw(svg); }

}  // namespace picture
