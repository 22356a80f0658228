#include "picture/inset.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "picture/inset_messages.h"
#include "picture/legend.h"
#include "picture/words.h"
#include "picture/xml_text.h"

namespace picture {
namespace {

using checker::Failure;
using Point = DrawPoint;

Point Minus(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
long double Dot(Point u, Point v) { return u.x * v.x + u.y * v.y; }
long double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The point of the line through a and b, or of the segment between them, nearest to p.
Point Nearest(Point p, Point a, Point b, bool segment) {
  const Point ab = Minus(b, a);
  const long double lengthSquared = Dot(ab, ab);
  if (!(lengthSquared > 0)) return a;
  long double t = Dot(Minus(p, a), ab) / lengthSquared;
  if (segment) t = std::clamp(t, 0.0L, 1.0L);
  return {a.x + ab.x * t, a.y + ab.y * t};
}

const CutSeen& CutOf(const PictureModel& model, int number) { return model.cuts[static_cast<std::size_t>(number - 1)]; }
Point EndOf(const CutSeen& cut, int end) { return ToDraw(cut.ends[end].point); }
// The other end of the cut, or the end itself where the other was not read.
Point OtherEnd(const CutSeen& cut, int end) { return cut.endsRead == 2 ? EndOf(cut, 1 - end) : EndOf(cut, end); }
Point VertexOf(const PictureModel& model, int index) {
  return ToDraw(model.vertices[static_cast<std::size_t>(index) % model.vertices.size()]);
}

// The end measured to the nearest edge's line, the one the legend names; by the strict rule
// to the edge itself, which an end on its line beyond its vertices misses.
std::optional<Inset> EndInset(const PictureModel& model) {
  const Decision& d = model.decision;
  const CutEndSeen& end = CutOf(model, d.cut).ends[d.end - 1];
  if (end.nearestEdge == 0 || model.vertices.size() < 2) return std::nullopt;
  const Point a = VertexOf(model, end.nearestEdge - 1), b = VertexOf(model, end.nearestEdge), p = ToDraw(end.point);
  const Point foot = Nearest(p, a, b, model.strict);
  const Point along = OtherEnd(CutOf(model, d.cut), d.end - 1);
  return Inset{"end", p, foot, along, Distance(p, foot), true, a, b, "inset-nearest"};
}

// Of the ends that lie across the other cut's line, the nearest to it: the classic rule
// tests the later cut's ends against the earlier one's line, the strict rule both ways.
std::optional<Inset> CrossingInset(const PictureModel& model) {
  const Decision& d = model.decision;
  std::optional<Inset> nearest;
  const auto consider = [&](int lineCut, int endCut) {
    const CutSeen& line = CutOf(model, lineCut);
    const Point a = EndOf(line, 0), b = EndOf(line, 1);
    for (int e = 0; e < 2; ++e) {
      const Point p = EndOf(CutOf(model, endCut), e), foot = Nearest(p, a, b, false), along = OtherEnd(CutOf(model, endCut), e);
      const long double distance = Distance(p, foot);
      if (!nearest || distance < nearest->distance) nearest = Inset{"crossing", p, foot, along, distance, true, a, b, "inset-across"};
    }
  };
  consider(d.first, d.second);
  if (model.strict) consider(d.second, d.first);
  return nearest;
}

// The two cuts' ends paired as they coincide (either way round), and of the two pairs the
// one farther apart.
std::optional<Inset> CoincidingInset(const PictureModel& model) {
  const CutSeen& one = CutOf(model, model.decision.first);
  const CutSeen& other = CutOf(model, model.decision.second);
  const auto apart = [&](int e, int f) { return Distance(EndOf(one, e), EndOf(other, f)); };
  const bool swapped = std::max(apart(0, 1), apart(1, 0)) < std::max(apart(0, 0), apart(1, 1));
  const int e = apart(0, swapped ? 1 : 0) >= apart(1, swapped ? 0 : 1) ? 0 : 1;
  const int f = swapped ? 1 - e : e;
  return Inset{"coinciding", EndOf(one, e), EndOf(other, f), OtherEnd(one, e), apart(e, f), false, {}, {}, {}};
}

// The largest of 1, 2 and 5 times a power of ten not above `needed`.
long double RoundMagnification(long double needed) {
  const long double power = std::pow(10.0L, std::floor(std::log10(needed)));
  for (const long double step : {5.0L, 2.0L}) {
    if (step * power <= needed) return step * power;
  }
  return power;
}

// Every digit while there are few enough to read at a glance.
std::string MagnificationText(long double magnification) {
  if (magnification < 1e13L) return std::to_string(std::llround(magnification));
  return RealText(magnification, 1);
}

bool IsFaultCut(const PictureModel& model, int number) {
  const Decision& d = model.decision;
  return checker::IsPairFailure(d.kind) ? number == d.first || number == d.second : number == d.cut;
}

constexpr std::string_view kStyle =
    ".inset-box{fill:#ffffff;stroke:#7b2fbf;stroke-width:1.5}"
    ".inset-mark{fill:none;stroke:#7b2fbf;stroke-width:2}"
    ".inset-edge{stroke:#1f4e9c;stroke-width:2}"
    ".inset-distance{stroke:#7b2fbf;stroke-width:2}"
    ".inset-from{fill:#7b2fbf}"
    ".inset-cut{stroke:#111;stroke-width:2}"
    ".inset-cut.inset-fault{stroke:#e00000;stroke-width:3}"
    ".inset-nearest{stroke:#e08a00;stroke-width:2;stroke-dasharray:8 4}"
    ".inset-across{stroke:#e00000;stroke-width:1.8;stroke-dasharray:10 5}"
    ".inset-ring{fill:none;stroke:#e00000;stroke-width:3}"
    "text.inset-caption{font-weight:bold;fill:#7b2fbf}"
    "text.inset-label{font-size:12px;fill:#7b2fbf}"
    "line.inset-later{stroke-dasharray:10 6;stroke-opacity:0.7}";

// The plane around the inset's centre on the inset's screen: worked on halves, so that no
// difference of huge coordinates overflows, and clipped in the plane, so that no screen
// value is out of the box however large the magnification.
class InsetView {
 public:
  InsetView(Point centre, long double scale, double left, double top)
      : centreX_(centre.x / 2), centreY_(centre.y / 2), scale_(scale), left_(left), top_(top) {
    halfSide_ = kInsetSide / 2 / scale / 2;
  }

  ScreenPoint ToScreen(Point p) const { return Screen(p.x / 2 - centreX_, p.y / 2 - centreY_); }

  // The part inside the box of the segment a, b (or of its whole line); false for none.
  bool Clip(Point a, Point b, bool wholeLine, ScreenPoint& from, ScreenPoint& to) const {
    const long double ax = a.x / 2 - centreX_, ay = a.y / 2 - centreY_;
    const long double dx = b.x / 2 - centreX_ - ax, dy = b.y / 2 - centreY_ - ay;
    long double low = wholeLine ? -INFINITY : 0, high = wholeLine ? INFINITY : 1;
    const long double bounds[4][2] = {{-dx, ax + halfSide_}, {dx, halfSide_ - ax}, {-dy, ay + halfSide_}, {dy, halfSide_ - ay}};
    for (const auto& [direction, room] : bounds) {
      if (direction == 0) {
        if (room < 0) return false;
        continue;
      }
      const long double t = room / direction;
      if (direction < 0) low = std::max(low, t);
      else high = std::min(high, t);
    }
    if (!(low < high) || !std::isfinite(low) || !std::isfinite(high)) return false;
    from = Screen(ax + dx * low, ay + dy * low);
    to = Screen(ax + dx * high, ay + dy * high);
    return true;
  }

 private:
  ScreenPoint Screen(long double halfX, long double halfY) const {
    return {left_ + kInsetSide / 2 + static_cast<double>(halfX * 2 * scale_), top_ + kInsetSide / 2 - static_cast<double>(halfY * 2 * scale_)};
  }

  long double centreX_, centreY_, scale_, halfSide_;
  double left_, top_;
};

void Line(Markup& svg, ScreenPoint a, ScreenPoint b, std::string_view cls) {
  svg.Empty("line", {{"class", cls}, {"x1", a.x}, {"y1", a.y}, {"x2", b.x}, {"y2", b.y}});
}

void Circle(Markup& svg, ScreenPoint c, double r, std::string_view cls) {
  svg.Empty("circle", {{"class", cls}, {"cx", c.x}, {"cy", c.y}, {"r", r}});
}

}  // namespace

std::optional<Inset> InsetFor(const PictureModel& model, long double scale) {
  std::optional<Inset> inset;
  switch (model.decision.kind) {
    case Failure::EndOffPolygon: inset = EndInset(model); break;
    case Failure::Crossing: inset = CrossingInset(model); break;
    case Failure::Coinciding: inset = CoincidingInset(model); break;
    default: return std::nullopt;
  }
  // Nothing to magnify where the points are one, or where the scale or the distance could
  // not be computed (coordinates near the end of the range).
  if (!inset || !(inset->distance > 0) || !std::isfinite(inset->distance) || !std::isfinite(kInsetShown / inset->distance) ||
      !std::isfinite(scale) || !(scale > 0) || !(inset->distance * scale < kInsetBelow))
    return std::nullopt;
  return inset;
}

void DrawInsetMark(const Inset& inset, const View& view, Markup& svg) {
  const ScreenPoint at = view.ToScreen(inset.point);
  constexpr double kHalf = 9;
  svg.Empty("rect", {{"class", "inset-mark"}, {"x", at.x - kHalf}, {"y", at.y - kHalf}, {"width", 2 * kHalf}, {"height", 2 * kHalf}});
}

void DrawInset(const PictureModel& model, const Inset& inset, long double scale, Area column, Markup& svg) {
  const long double magnification = RoundMagnification(kInsetShown / (inset.distance * scale));
  const long double insetScale = magnification * scale;
  // At the column's right, clear of the labels the drawing puts beyond its own part.
  const double left = column.left + column.width - kInsetSide - 10, top = column.top + (column.height - kInsetSide) / 2;
  const InsetView view({inset.point.x / 2 + inset.from.x / 2, inset.point.y / 2 + inset.from.y / 2}, insetScale, left, top);
  const std::string magnificationText = MagnificationText(magnification);
  const ScreenPoint point = view.ToScreen(inset.point), from = view.ToScreen(inset.from);
  const double shown = std::hypot(from.x - point.x, from.y - point.y);

  svg.Open("g", {{"class", "inset"},
                 {"data-inset", inset.kind},
                 {"data-x", RealText(inset.point.x, 21)},
                 {"data-y", RealText(inset.point.y, 21)},
                 {"data-distance", RealText(inset.distance, 6)},
                 {"data-magnification", magnificationText},
                 {"data-distance-shown", shown}});
  svg.Element("style", {}, kStyle);
  svg.Empty("rect", {{"class", "inset-box"}, {"x", left}, {"y", top}, {"width", kInsetSide}, {"height", kInsetSide}});
  svg.Element("text", {{"class", "inset-caption"}, {"x", left}, {"y", top - 28}, {"text-anchor", "start"}},
              Fill(model.language, messages::inset::kTheSquare));
  svg.Element("text", {{"class", "inset-caption"}, {"x", left}, {"y", top - 10}, {"text-anchor", "start"}},
              Fill(model.language, messages::inset::kTimes, {magnificationText}));

  ScreenPoint a, b;
  const std::size_t n = model.vertices.size();
  for (std::size_t k = 0; n >= 2 && k < n; ++k)
    if (view.Clip(VertexOf(model, static_cast<int>(k)), VertexOf(model, static_cast<int>(k + 1)), false, a, b)) Line(svg, a, b, "inset-edge");
  if (inset.hasLine && view.Clip(inset.lineA, inset.lineB, true, a, b)) Line(svg, a, b, inset.lineClass);
  for (const CutSeen& cut : model.cuts)
    if (cut.endsRead == 2 && view.Clip(EndOf(cut, 0), EndOf(cut, 1), false, a, b))
      Line(svg, a, b, inset.kind == "coinciding" && cut.number == model.decision.second ? "inset-cut inset-fault inset-later"
                      : IsFaultCut(model, cut.number)                                    ? "inset-cut inset-fault"
                                                                                         : "inset-cut");

  Line(svg, point, from, "inset-distance");
  Circle(svg, point, 6, "inset-ring");
  Circle(svg, from, inset.hasLine ? 3 : 6, inset.hasLine ? "inset-from" : "inset-ring");

  // The distance's value beside its middle, on the side away from the cut through the point
  // (the screen's second axis points down).
  const double length = std::max(shown, 1e-9);
  ScreenPoint normal{-(from.y - point.y) / length, (from.x - point.x) / length};
  const long double cutX = inset.along.x / 2 - inset.point.x / 2, cutY = -(inset.along.y / 2 - inset.point.y / 2);
  if (normal.x * static_cast<double>(cutX / std::hypot(cutX, cutY)) + normal.y * static_cast<double>(cutY / std::hypot(cutX, cutY)) > 0)
    normal = {-normal.x, -normal.y};
  const ScreenPoint middle{(point.x + from.x) / 2, (point.y + from.y) / 2};
  svg.Element("text", {{"class", "inset-label"},
                       {"x", middle.x + normal.x * 12},
                       {"y", middle.y + normal.y * 12 + 4},
                       {"text-anchor", normal.x > 0.5 ? "start" : normal.x < -0.5 ? "end" : "middle"}},
              ShortReal(inset.distance));
  svg.Close("g");
}

}  // namespace picture
