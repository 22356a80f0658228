#include "picture/label_placer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace picture {
namespace {

constexpr double kPad = 1;  // room left around a text's box
constexpr int kFaintLookahead = 4;
// The rings a label with no room nearby moves out on, and the directions tried on each.
constexpr double kRings[] = {24, 44, 80, 140, 220};
constexpr int kDirections = 12;
// The directions, every 30 degrees from the screen's right, turning down (cos, sin).
constexpr ScreenPoint kCompass[kDirections] = {{1, 0},       {0.866, 0.5},  {0.5, 0.866},   {0, 1},
                                                {-0.5, 0.866}, {-0.866, 0.5}, {-1, 0},        {-0.866, -0.5},
                                                {-0.5, -0.866}, {0, -1},      {0.5, -0.866},  {0.866, -0.5}};

// Whether the segment a-b, within `grow` of it, meets the box's inside.
bool SegmentMeetsBox(double x1, double y1, double x2, double y2, double grow, double left, double top, double right,
                     double bottom) {
  left -= grow, top -= grow, right += grow, bottom += grow;
  double low = 0, high = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double sides[4][2] = {{-dx, x1 - left}, {dx, right - x1}, {-dy, y1 - top}, {dy, bottom - y1}};
  for (const auto& [direction, room] : sides) {
    if (direction == 0) {
      if (room <= 0) return false;
      continue;
    }
    const double t = room / direction;
    if (direction < 0) low = std::max(low, t);
    else high = std::min(high, t);
    if (!(low < high)) return false;
  }
  return true;
}

// Whether the segments a-b and c-d cross or come within a unit of each other's ends.
bool SegmentsCross(ScreenPoint a, ScreenPoint b, ScreenPoint c, ScreenPoint d) {
  const auto side = [](ScreenPoint p, ScreenPoint q, ScreenPoint r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
  const double c1 = side(a, b, c), c2 = side(a, b, d), c3 = side(c, d, a), c4 = side(c, d, b);
  return ((c1 <= 0 && c2 >= 0) || (c1 >= 0 && c2 <= 0)) && ((c3 <= 0 && c4 >= 0) || (c3 >= 0 && c4 <= 0));
}

// Whether p lies inside the ring (by the crossings of a ray to its right).
bool Encloses(const std::vector<ScreenPoint>& ring, ScreenPoint p) {
  bool inside = false;
  for (std::size_t k = 0, previous = ring.size() - 1; k < ring.size(); previous = k++) {
    const ScreenPoint u = ring[previous], v = ring[k];
    if ((u.y > p.y) != (v.y > p.y) && p.x < u.x + (p.y - u.y) * (v.x - u.x) / (v.y - u.y)) inside = !inside;
  }
  return inside;
}

// The floor of offset / cell clamped to the grid's `count` cells, by comparisons and a
// truncation (the floor where the quotient is positive): a call to floor was most of a
// query's cost. A quotient beyond the int range, or NaN, is clamped too.
inline int CellOf(double offset, double cell, int count) {
  const double at = offset / cell;
  if (!(at > 0)) return 0;
  if (at >= count) return count - 1;
  return static_cast<int>(at);
}

}  // namespace

LabelPlacer::LabelPlacer(Markup& markup, Area area)
    : markup_(markup),
      area_(area),
      columns_(static_cast<int>(std::ceil(area.width / kCell))),
      rows_(static_cast<int>(std::ceil(area.height / kCell))),
      cells_(static_cast<std::size_t>(columns_ * rows_), kNoLink),
      faintCells_(cells_.size(), kNoLink) {
  // Enough for a large test's drawing: growing these was a good part of its cost.
  items_.reserve(1024);
  links_.reserve(8192);
}

template <typename Visit>
void LabelPlacer::ForCells(double left, double top, double right, double bottom, Visit visit) const {
  const int firstColumn = CellOf(left - area_.left, kCell, columns_), lastColumn = CellOf(right - area_.left, kCell, columns_);
  const int lastRow = CellOf(bottom - area_.top, kCell, rows_);
  for (int r = CellOf(top - area_.top, kCell, rows_); r <= lastRow; ++r)
    for (int c = firstColumn; c <= lastColumn; ++c) visit(static_cast<std::size_t>(r * columns_ + c));
}

// The cells a line passes through, row by row: only the part of the line within each row.
template <typename Visit>
void LabelPlacer::ForLineCells(ScreenPoint a, ScreenPoint b, double halfWidth, Visit visit) const {
  const double top = std::min(a.y, b.y) - halfWidth, bottom = std::max(a.y, b.y) + halfWidth;
  const double firstRow = std::floor((std::max(top, area_.top) - area_.top) / kCell);
  for (double bandTop = area_.top + firstRow * kCell; bandTop <= std::min(bottom, area_.top + area_.height); bandTop += kCell) {
    const double bandBottom = bandTop + kCell;
    double from = std::min(a.x, b.x), to = std::max(a.x, b.x);
    if (a.y != b.y) {
      const double t1 = std::clamp((bandTop - halfWidth - a.y) / (b.y - a.y), 0.0, 1.0);
      const double t2 = std::clamp((bandBottom + halfWidth - a.y) / (b.y - a.y), 0.0, 1.0);
      const double x1 = a.x + (b.x - a.x) * t1, x2 = a.x + (b.x - a.x) * t2;
      from = std::min(x1, x2), to = std::max(x1, x2);
    }
    ForCells(from - halfWidth, std::max(bandTop, top), to + halfWidth, std::min(bandBottom - 0.001, bottom), visit);
  }
}

void LabelPlacer::Add(const Item& item) {
  items_.push_back(item);
  const auto index = static_cast<unsigned>(items_.size() - 1);
  auto& cells = item.faint ? faintCells_ : cells_;
  const auto add = [&](std::size_t cell) {
    links_.push_back({index, cells[cell]});
    cells[cell] = static_cast<unsigned>(links_.size() - 1);
  };
  if (item.halfWidth < 0) ForCells(item.left, item.top, item.right, item.bottom, add);
  else ForLineCells({item.x1, item.y1}, {item.x2, item.y2}, item.halfWidth, add);
}

void LabelPlacer::BlockPoint(ScreenPoint at, double radius, Owner owner) {
  Add({at.x - radius, at.y - radius, at.x + radius, at.y + radius, 0, 0, 0, 0, -1, owner, false, false});
}

void LabelPlacer::BlockLine(ScreenPoint a, ScreenPoint b, double halfWidth, Owner owner, bool faint) {
  Add({std::min(a.x, b.x) - halfWidth, std::min(a.y, b.y) - halfWidth, std::max(a.x, b.x) + halfWidth,
       std::max(a.y, b.y) + halfWidth, a.x, a.y, b.x, b.y, halfWidth, owner, faint, false});
}

void LabelPlacer::AddText(const Box& box, Owner owner) {
  Add({box.left, box.top, box.right, box.bottom, 0, 0, 0, 0, -1, owner, false, true});
}

bool LabelPlacer::Hits(const Item& item, const Box& box) const {
  if (!(box.left < item.right && item.left < box.right && box.top < item.bottom && item.top < box.bottom)) return false;
  if (item.halfWidth < 0) return true;
  return SegmentMeetsBox(item.x1, item.y1, item.x2, item.y2, item.halfWidth, box.left, box.top, box.right, box.bottom);
}

// The cells walked here, not through ForCells: the first thing hit ends the query.
bool LabelPlacer::Clear(const std::vector<unsigned>& cells, const Box& box, Owner owner) const {
  const int firstColumn = CellOf(box.left - area_.left, kCell, columns_), lastColumn = CellOf(box.right - area_.left, kCell, columns_);
  const int lastRow = CellOf(box.bottom - area_.top, kCell, rows_);
  for (int r = CellOf(box.top - area_.top, kCell, rows_); r <= lastRow; ++r) {
    for (int c = firstColumn; c <= lastColumn; ++c) {
      for (unsigned link = cells[static_cast<std::size_t>(r * columns_ + c)]; link != kNoLink; link = links_[link].next) {
        const Item& item = items_[links_[link].item];
        // The boxes first: most things in a cell are beside the box.
        if (!(box.left < item.right && item.left < box.right && box.top < item.bottom && item.top < box.bottom)) continue;
        if (owner.kind != Owner::None && item.owner == owner && !item.text) continue;
        if (Hits(item, box)) return false;
      }
    }
  }
  return true;
}

bool LabelPlacer::BoxFree(const Box& box, Owner owner) const { return Clear(cells_, box, owner); }

bool LabelPlacer::FaintFree(const Box& box) const { return Clear(faintCells_, box, {}); }

// A leader may cross drawn lines, never a label, another's mark or another leader.
bool LabelPlacer::LeaderFree(ScreenPoint a, ScreenPoint b, Owner owner) const {
  bool free = true;
  ForLineCells(a, b, 1, [&](std::size_t cell) {
    for (unsigned link = cells_[cell]; link != kNoLink; link = links_[link].next) {
      if (!free) return;
      const Item& item = items_[links_[link].item];
      if (item.leader) {
        if (SegmentMeetsBox(item.x1, item.y1, item.x2, item.y2, 1, std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                            std::max(a.y, b.y)) &&
            SegmentsCross(a, b, {item.x1, item.y1}, {item.x2, item.y2}))
          free = false;
        continue;
      }
      if (item.halfWidth >= 0 || (!item.text && owner.kind != Owner::None && item.owner == owner)) continue;
      if (SegmentMeetsBox(a.x, a.y, b.x, b.y, 1, item.left, item.top, item.right, item.bottom)) free = false;
    }
  });
  return free;
}

LabelPlacer::Box LabelPlacer::BoxAt(const Spot& spot, double width, double height) const {
  const double halfWidth = width / 2, halfHeight = height / 2;
  const ScreenPoint u = spot.towards;
  const double reach = spot.gap + std::fabs(u.x) * halfWidth + std::fabs(u.y) * halfHeight;
  const ScreenPoint centre{spot.at.x + u.x * reach, spot.at.y + u.y * reach};
  return {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight};
}

bool LabelPlacer::Inside(const Box& box) const {
  return box.left >= area_.left && box.top >= area_.top && box.right <= area_.left + area_.width &&
         box.bottom <= area_.top + area_.height;
}

void LabelPlacer::Write(const Box& box, const LabelStyle& style, std::string_view text) {
  const std::string x = Number((box.left + box.right) / 2), y = Number(box.top + kPad + kAscent * style.size);
  markup_.Element("text", {{"class", style.cls}, {"x", x}, {"y", y}, {"text-anchor", "middle"}}, text);
}

bool LabelPlacer::TryLeader(const std::vector<ScreenPoint>& anchors, const LabelStyle& style, std::string_view text,
                            Owner owner, const std::vector<ScreenPoint>* keepOut) {
  const double width = TextWidth(text, style.size, style.weight) + 2 * kPad, height = (kAscent + kDescent) * style.size + 2 * kPad;
  for (const ScreenPoint anchor : anchors) {
    for (const double ring : kRings) {
      // Outwards from the drawing's middle first, then turning both ways.
      const double outwards = std::atan2(anchor.y - (area_.top + area_.height / 2), anchor.x - (area_.left + area_.width / 2));
      const int first = static_cast<int>(std::lround(outwards / (2 * std::numbers::pi / kDirections))) + kDirections;
      for (int turn = 0; turn < kDirections; ++turn) {
        const int step = (turn + 1) / 2 * (turn % 2 == 0 ? -1 : 1);
        const ScreenPoint u = kCompass[(first + step + kDirections) % kDirections];
        const Box box = BoxAt({anchor, u, ring}, width, height);
        if (!Inside(box)) continue;
        if (leaderTries_ == 0) return false;
        --leaderTries_;
        if (!BoxFree(box, owner)) continue;
        if (keepOut != nullptr && Encloses(*keepOut, {(box.left + box.right) / 2, (box.top + box.bottom) / 2})) continue;
        const ScreenPoint from{anchor.x + u.x * 3, anchor.y + u.y * 3}, to{anchor.x + u.x * (ring - 1), anchor.y + u.y * (ring - 1)};
        if (!LeaderFree(from, to, owner)) continue;
        markup_.Empty("line", {{"class", "leader"}, {"x1", Number(from.x)}, {"y1", Number(from.y)}, {"x2", Number(to.x)},
                               {"y2", Number(to.y)}});
        BlockLine(from, to, 1, owner);
        items_.back().leader = true;
        Write(box, style, text);
        AddText(box, owner);
        return true;
      }
    }
  }
  return false;
}

void LabelPlacer::Place(const std::vector<Spot>& spots, const std::vector<ScreenPoint>& anchors, const LabelStyle& style,
                        std::string_view text, Owner owner, const std::vector<ScreenPoint>* keepOut) {
  const double width = TextWidth(text, style.size, style.weight) + 2 * kPad, height = (kAscent + kDescent) * style.size + 2 * kPad;
  // The first spot clear of everything; but once one clear of all but the faint lines is
  // found, only a few more are tried before it is taken: the faint lines of many edges are
  // everywhere.
  std::optional<Box> overFaint;
  int tries = kFaintLookahead;
  for (const Spot& spot : spots) {
    const Box box = BoxAt(spot, width, height);
    if (!Inside(box) || !BoxFree(box, owner)) continue;
    if (FaintFree(box)) {
      Write(box, style, text);
      AddText(box, owner);
      return;
    }
    if (!overFaint) overFaint = box;
    else if (--tries == 0) break;
  }
  if (overFaint) {
    Write(*overFaint, style, text);
    AddText(*overFaint, owner);
    return;
  }
  if (TryLeader(anchors, style, text, owner, keepOut)) return;
  // Into the key, with its number where there is room for it.
  const int number = static_cast<int>(key_.size()) + 1;
  key_.push_back({number, std::string(text)});
  std::string mark(1, '[');  // appended: g++ 12 misreads "literal" + string as overlap
  mark.append(std::to_string(number)).append("]");
  const LabelStyle keyStyle{"key-mark", 11, Weight::Bold};
  for (const Spot& spot : spots) {
    const Box box = BoxAt(spot, TextWidth(mark, 11, Weight::Bold) + 2 * kPad, (kAscent + kDescent) * 11 + 2 * kPad);
    if (!Inside(box) || !BoxFree(box, {})) continue;
    Write(box, keyStyle, mark);
    AddText(box, {});
    return;
  }
}

}  // namespace picture
