#include "picture/label_placer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace picture {
namespace {

constexpr double kPad = 1;  // room left around a text's box
// A line along an axis stands on a box that overlaps its own box shrunk by kSure, where its
// coordinates are within kModerate (see LabelPlacer::Stands).
constexpr double kSure = 1.0 / 64;
constexpr double kModerate = 0x1p40;
constexpr int kFaintLookahead = 4;
// The rings a label with no room nearby moves out on, and the directions tried on each.
constexpr double kRings[] = {24, 44, 80, 140, 220};
constexpr int kDirections = 12;
// The directions, every 30 degrees from the screen's right, turning down (cos, sin).
constexpr ScreenPoint kCompass[kDirections] = {{1, 0},       {0.866, 0.5},  {0.5, 0.866},   {0, 1},
                                                {-0.5, 0.866}, {-0.866, 0.5}, {-1, 0},        {-0.866, -0.5},
                                                {-0.5, -0.866}, {0, -1},      {0.5, -0.866},  {0.866, -0.5}};

// Whether the segment a-b, within `grow` of it, meets the box's inside.
inline bool SegmentMeetsBox(double x1, double y1, double x2, double y2, double grow, double left, double top,
                            double right, double bottom) {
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

// Whether two boxes' insides meet. All four sides compared, and the answers joined without a
// branch each: which of them fails is as good as random, and a mispredicted branch was most of
// a query's time.
template <typename A, typename B>
inline bool Overlap(const A& a, const B& b) {
  return (a.left < b.right) & (b.left < a.right) & (a.top < b.bottom) & (b.top < a.bottom);
}

bool Moderate(double value) { return std::fabs(value) <= kModerate; }  // not NaN

// The floor of offset / cell clamped to the grid's cells, 0 to `count` - 1 for `last` =
// `count` - 0.5 (count >= 1), by a clamp and a truncation: a call to floor was most of a
// query's cost. The clamp takes a NaN to 0 and a quotient beyond the int range to the last
// cell; below `last` the truncation is the floor, and from `last` to `count` it is the
// floor's `count` - 1 too.
inline int CellOf(double offset, double cell, double last) {
  return static_cast<int>(std::min(std::max(0.0, offset / cell), last));
}

// The least coordinate that CellOf, from the grid's `origin`, puts into cell `index` or a
// later one: minus infinity for the first cell, infinity one past the last. CellOf never
// decreases as the coordinate grows (each of its steps rounds monotonically), so a
// coordinate's cell is at least `index` exactly where the coordinate is at least this; it is
// found from the cell's nominal edge, within a rounding or two of it, by single steps.
double CellStart(double origin, double cell, int index, int count) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  if (index <= 0) return -kInfinity;
  if (index >= count) return kInfinity;
  // A grid from no finite origin has none: NaN, which no box is taken to reach.
  if (!std::isfinite(origin)) return std::numeric_limits<double>::quiet_NaN();
  const auto reaches = [&](double x) { return CellOf(x - origin, cell, count - 0.5) >= index; };
  double x = origin + index * cell;
  while (!reaches(x)) x = std::nextafter(x, kInfinity);
  while (reaches(std::nextafter(x, -kInfinity))) x = std::nextafter(x, -kInfinity);
  return x;
}

}  // namespace

LabelPlacer::LabelPlacer(Markup& markup, Area area)
    : markup_(markup),
      area_(area),
      right_(area.left + area.width),
      bottom_(area.top + area.height),
      moderate_(Moderate(area.left) && Moderate(area.top) && Moderate(right_) && Moderate(bottom_)),
      // One cell at least, as CellOf's clamp takes.
      columns_(std::max(1, static_cast<int>(std::ceil(area.width / kCell)))),
      rows_(std::max(1, static_cast<int>(std::ceil(area.height / kCell)))),
      lastColumn_(columns_ - 0.5),
      lastRow_(rows_ - 0.5),
      cells_(static_cast<std::size_t>(columns_ * rows_), kNoLink),
      faintCells_(cells_.size(), kNoLink) {
  columnStarts_.reserve(static_cast<std::size_t>(columns_) + 1);
  rowStarts_.reserve(static_cast<std::size_t>(rows_) + 1);
  for (int c = 0; c <= columns_; ++c) columnStarts_.push_back(CellStart(area.left, kCell, c, columns_));
  for (int r = 0; r <= rows_; ++r) rowStarts_.push_back(CellStart(area.top, kCell, r, rows_));
  // Room for the largest test's drawing (about 400 things in 1,700 places of the cells' lists,
  // 475 ranges): growing these was a good part of its cost, and room enough for a block
  // mapped apart (128 KiB) would be a page fault for each page used.
  items_.reserve(640);
  segments_.reserve(256);
  listed_.reserve(1024);
  links_.reserve(4096);
}

inline LabelPlacer::Box LabelPlacer::BoxAt(const Spot& spot, Size size) {
  const ScreenPoint u = spot.towards;
  const double reach = spot.gap + std::fabs(u.x) * size.halfWidth + std::fabs(u.y) * size.halfHeight;
  const ScreenPoint centre{spot.at.x + u.x * reach, spot.at.y + u.y * reach};
  return {centre.x - size.halfWidth, centre.y - size.halfHeight, centre.x + size.halfWidth, centre.y + size.halfHeight};
}

inline LabelPlacer::CellSpan LabelPlacer::Cells(double left, double top, double right, double bottom) const {
  return {CellOf(left - area_.left, kCell, lastColumn_), CellOf(right - area_.left, kCell, lastColumn_),
          CellOf(top - area_.top, kCell, lastRow_), CellOf(bottom - area_.top, kCell, lastRow_)};
}

template <typename Visit>
void LabelPlacer::ForCells(CellSpan span, Visit visit) const {
  for (int r = span.firstRow; r <= span.lastRow; ++r)
    for (int c = span.firstColumn; c <= span.lastColumn; ++c) visit(static_cast<std::size_t>(r * columns_ + c));
}

// The cells a line passes through, row by row: only the part of the line within each row.
template <typename Visit>
void LabelPlacer::ForLineSpans(ScreenPoint a, ScreenPoint b, double halfWidth, Visit visit) const {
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
    visit(Cells(from - halfWidth, std::max(bandTop, top), to + halfWidth, std::min(bandBottom - 0.001, bottom)));
  }
}

void LabelPlacer::Add(const Item& item, const Segment* segment) {
  items_.push_back(item);
  Item& added = items_.back();
  if (segment != nullptr) {
    added.segment = static_cast<unsigned>(segments_.size());
    segments_.push_back(*segment);
  }
  const auto index = static_cast<unsigned>(items_.size() - 1);
  auto& cells = item.faint ? faintCells_ : cells_;
  added.firstListed = static_cast<unsigned>(listed_.size());
  const auto add = [&](CellSpan span) {
    if (span.firstColumn > span.lastColumn || span.firstRow > span.lastRow) return;
    listed_.push_back({columnStarts_[static_cast<std::size_t>(span.firstColumn)], rowStarts_[static_cast<std::size_t>(span.firstRow)],
                       columnStarts_[static_cast<std::size_t>(span.lastColumn + 1)],
                       rowStarts_[static_cast<std::size_t>(span.lastRow + 1)]});
    ForCells(span, [&](std::size_t cell) {
      links_.push_back({index, cells[cell]});
      cells[cell] = static_cast<unsigned>(links_.size() - 1);
    });
  };
  if (segment == nullptr) add(Cells(item.left, item.top, item.right, item.bottom));
  else ForLineSpans({segment->x1, segment->y1}, {segment->x2, segment->y2}, segment->halfWidth, add);
  added.endListed = static_cast<unsigned>(listed_.size());
}

void LabelPlacer::BlockPoint(ScreenPoint at, double radius, Owner owner) {
  Add({at.x - radius, at.y - radius, at.x + radius, at.y + radius, owner});
}

void LabelPlacer::BlockLine(ScreenPoint a, ScreenPoint b, double halfWidth, Owner owner, bool faint) {
  Item line{std::min(a.x, b.x) - halfWidth, std::min(a.y, b.y) - halfWidth, std::max(a.x, b.x) + halfWidth,
            std::max(a.y, b.y) + halfWidth, owner};
  line.faint = faint;
  line.sure = (a.x == b.x || a.y == b.y) && halfWidth >= 0.5 && moderate_ && Moderate(halfWidth) && Moderate(a.x) &&
              Moderate(a.y) && Moderate(b.x) && Moderate(b.y);
  const Segment segment{a.x, a.y, b.x, b.y, halfWidth};
  Add(line, &segment);
}

void LabelPlacer::AddText(const Box& box, Owner owner) {
  Item text{box.left, box.top, box.right, box.bottom, owner};
  text.text = true;
  Add(text);
}

// The boxes first: most things in a cell are beside the box.
//
// A line along an axis, a unit wide or more, stands on every box (its left not past its
// right, its top not below its bottom) that overlaps its `sure` box, its own shrunk by kSure
// on each side, so the segment's test is skipped there. Proof for a horizontal line, y1 = y2
// = y (a vertical one likewise, the axes swapped): every value here is within 2^42, each
// coordinate being within 2^40, so each sum and difference rounds by less than e = 2^-11, a
// quotient by dx by less than e / |dx|. Across the line both sides pass: the box's top less
// halfWidth stays below y - kSure + 3e < y, its bottom plus halfWidth above y. Along it, for
// dx = x2 - x1 > 0 (dx < 0 is the same from the other end; x1 = x2 passes as across): with
// L' and R' the box's sides grown by halfWidth, L' - x1 < dx - kSure + 5e < dx, a quotient
// by dx below 1 (a / d rounds below 1 for doubles a < d); R' - x1 > kSure - 4e > 2^-7, a
// quotient above 0 (|dx| < 2^41: no underflow); and the two differ by more than 2 halfWidth
// - 4e >= 1 - 4e, so that their quotients, rounding by less than e / dx each, stay in order.
inline bool LabelPlacer::Stands(const Item& item, const Box& box, Owner owner) const {
  if (!Overlap(box, item)) return false;
  if (owner.kind != Owner::None && item.owner == owner && !item.text) return false;
  if (item.segment == kNoSegment) return true;
  if (item.sure && Overlap(box, Box{item.left + kSure, item.top + kSure, item.right - kSure, item.bottom - kSure})) return true;
  const Segment& s = segments_[item.segment];
  return SegmentMeetsBox(s.x1, s.y1, s.x2, s.y2, s.halfWidth, box.left, box.top, box.right, box.bottom);
}

// The cells walked here, not through ForCells: the first thing hit ends the query.
inline unsigned LabelPlacer::FirstBlocker(const std::vector<unsigned>& cells, CellSpan span, const Box& box, Owner owner) const {
  for (int r = span.firstRow; r <= span.lastRow; ++r)
    for (int c = span.firstColumn; c <= span.lastColumn; ++c)
      for (unsigned link = cells[static_cast<std::size_t>(r * columns_ + c)]; link != kNoLink; link = links_[link].next)
        if (Stands(items_[links_[link].item], box, owner)) return links_[link].item;
  return kNoItem;
}

// A box's cells are those from its left's column to its right's and from its top's row to
// its bottom's (its left is never past its right, nor its top below its bottom); they meet a
// range of the thing's where the left is before the range's end and the right not before its
// start, and so for the rows.
inline bool LabelPlacer::Listed(const Item& item, const Box& box) const {
  for (unsigned k = item.firstListed; k < item.endListed; ++k) {
    const Box& range = listed_[k];
    if ((box.left < range.right) & (box.right >= range.left) & (box.top < range.bottom) & (box.bottom >= range.top)) return true;
  }
  return false;
}

// The things that turned down the last boxes are asked first: a label's places lie close
// together, so what stands on one most often stands on the next. One counts only where it
// stands on the box and is listed in one of the box's cells, where the walk would meet it
// too: the answer is always the walk's. Inline where the places are tried, the walk apart.
inline bool LabelPlacer::BoxFree(const Box& box, Owner owner) {
  for (std::size_t k = 0; k < recent_.size() && recent_[k] != kNoItem; ++k) {
    const Item& item = items_[recent_[k]];
    if (Stands(item, box, owner) && Listed(item, box)) {
      std::swap(recent_[k], recent_[0]);
      return false;
    }
  }
  return WalkFree(box, owner);
}

bool LabelPlacer::WalkFree(const Box& box, Owner owner) {
  const unsigned blocker = FirstBlocker(cells_, Cells(box.left, box.top, box.right, box.bottom), box, owner);
  if (blocker == kNoItem) return true;
  for (std::size_t k = recent_.size() - 1; k > 0; --k) recent_[k] = recent_[k - 1];
  recent_[0] = blocker;
  return false;
}

bool LabelPlacer::FaintFree(const Box& box) const {
  return FirstBlocker(faintCells_, Cells(box.left, box.top, box.right, box.bottom), box, {}) == kNoItem;
}

// A leader may cross drawn lines, never a label, another's mark or another leader.
bool LabelPlacer::LeaderFree(ScreenPoint a, ScreenPoint b, Owner owner) const {
  bool free = true;
  ForLineSpans(a, b, 1, [&](CellSpan span) { ForCells(span, [&](std::size_t cell) {
    for (unsigned link = cells_[cell]; link != kNoLink; link = links_[link].next) {
      if (!free) return;
      const Item& item = items_[links_[link].item];
      if (item.leader) {
        const Segment& s = segments_[item.segment];
        if (SegmentMeetsBox(s.x1, s.y1, s.x2, s.y2, 1, std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                            std::max(a.y, b.y)) &&
            SegmentsCross(a, b, {s.x1, s.y1}, {s.x2, s.y2}))
          free = false;
        continue;
      }
      if (item.segment != kNoSegment || (!item.text && owner.kind != Owner::None && item.owner == owner)) continue;
      if (SegmentMeetsBox(a.x, a.y, b.x, b.y, 1, item.left, item.top, item.right, item.bottom)) free = false;
    }
  }); });
  return free;
}

inline bool LabelPlacer::Inside(const Box& box) const {
  return (box.left >= area_.left) & (box.top >= area_.top) & (box.right <= right_) & (box.bottom <= bottom_);
}

void LabelPlacer::Write(const Box& box, const LabelStyle& style, std::string_view text) {
  markup_.Element("text",
                  {{"class", style.cls}, {"x", (box.left + box.right) / 2}, {"y", box.top + kPad + kAscent * style.size},
                   {"text-anchor", "middle"}},
                  text);
}

bool LabelPlacer::TryLeader(const std::vector<ScreenPoint>& anchors, Size size, const LabelStyle& style,
                            std::string_view text, Owner owner, const std::vector<ScreenPoint>* keepOut) {
  // With no tries left none is made: the first place in the area would end it, and with no
  // place in the area none is found either.
  if (leaderTries_ == 0) return false;
  for (const ScreenPoint anchor : anchors) {
    // Outwards from the drawing's middle first, then turning both ways.
    const double outwards = std::atan2(anchor.y - (area_.top + area_.height / 2), anchor.x - (area_.left + area_.width / 2));
    const int first = static_cast<int>(std::lround(outwards / (2 * std::numbers::pi / kDirections))) + kDirections;
    ScreenPoint turns[kDirections];
    for (int turn = 0; turn < kDirections; ++turn) {
      const int step = (turn + 1) / 2 * (turn % 2 == 0 ? -1 : 1);
      turns[turn] = kCompass[(first + step + kDirections) % kDirections];
    }
    for (const double ring : kRings) {
      for (const ScreenPoint u : turns) {
        const Box box = BoxAt({anchor, u, ring}, size);
        if (!Inside(box)) continue;
        if (leaderTries_ == 0) return false;
        --leaderTries_;
        if (!BoxFree(box, owner)) continue;
        if (keepOut != nullptr && Encloses(*keepOut, {(box.left + box.right) / 2, (box.top + box.bottom) / 2})) continue;
        const ScreenPoint from{anchor.x + u.x * 3, anchor.y + u.y * 3}, to{anchor.x + u.x * (ring - 1), anchor.y + u.y * (ring - 1)};
        if (!LeaderFree(from, to, owner)) continue;
        markup_.Empty("line", {{"class", "leader"}, {"x1", from.x}, {"y1", from.y}, {"x2", to.x}, {"y2", to.y}});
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
  const Size size{width / 2, height / 2};
  // The first spot clear of everything; but once one clear of all but the faint lines is
  // found, only a few more are tried before it is taken: the faint lines of many edges are
  // everywhere.
  std::optional<Box> overFaint;
  int tries = kFaintLookahead;
  for (const Spot& spot : spots) {
    const Box box = BoxAt(spot, size);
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
  if (TryLeader(anchors, size, style, text, owner, keepOut)) return;
  // Into the key, with its number where there is room for it.
  const int number = static_cast<int>(key_.size()) + 1;
  key_.push_back({number, std::string(text)});
  std::string mark(1, '[');  // appended: g++ 12 misreads "literal" + string as overlap
  mark.append(std::to_string(number)).append("]");
  const LabelStyle keyStyle{"key-mark", 11, Weight::Bold};
  const double markWidth = TextWidth(mark, 11, Weight::Bold) + 2 * kPad, markHeight = (kAscent + kDescent) * 11 + 2 * kPad;
  const Size markSize{markWidth / 2, markHeight / 2};
  for (const Spot& spot : spots) {
    const Box box = BoxAt(spot, markSize);
    if (!Inside(box) || !BoxFree(box, {})) continue;
    Write(box, keyStyle, mark);
    AddText(box, {});
    return;
  }
}

}  // namespace picture
