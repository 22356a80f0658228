/*
 * Finds free places for labels by testing boxes against those already taken. Blocked points,
 * sampled lines and written labels all become boxes in one list, and a grid of cells holds their
 * indices so that a test looks only at nearby ones. Whatever is to be avoided must therefore be
 * added before the label is placed.
 */
#include "picture/label_placer.h"

#include <algorithm>
#include <cmath>

namespace picture {

// Clamped before the conversion, since a huge double does not fit an int: 100 gives cell 2, -5
// gives 0.
int LabelPlacer::CellOf(double coordinate) {
  const double cell = std::floor(coordinate / kCell);
  return cell < 0 ? 0 : cell > 1000 ? 1000 : static_cast<int>(cell);
}

std::size_t LabelPlacer::Bucket(int column, int row) const {
  return static_cast<std::size_t>(std::min(row, kRows - 1)) * kColumns + static_cast<std::size_t>(std::min(column, kColumns - 1));
}

// The box is listed in every cell it touches, by index, because the vector may move its elements
// as it grows.
void LabelPlacer::Add(const Box& box) {
  boxes_.push_back(box);
  const int right = std::min(CellOf(box.right), kColumns - 1), bottom = std::min(CellOf(box.bottom), kRows - 1);
  for (int row = std::min(CellOf(box.top), kRows - 1); row <= bottom; ++row)
    for (int column = std::min(CellOf(box.left), kColumns - 1); column <= right; ++column)
      buckets_[Bucket(column, row)].push_back(boxes_.size() - 1);
}

void LabelPlacer::BlockLine(ScreenPoint a, ScreenPoint b) {
  // The added 1 keeps a line of no length from dividing by zero. A line of 80 gets 11 steps, thus
  // 12 small boxes about 7.3 apart; past a length of 1600 the gaps widen.
  const int steps = static_cast<int>(std::min(200.0, std::hypot(b.x - a.x, b.y - a.y) / 8)) + 1;
  for (int i = 0; i <= steps; ++i) {
    const ScreenPoint at{a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps};
    Add({at.x - 2, at.y - 2, at.x + 2, at.y + 2, true});
  }
}

bool LabelPlacer::Overlaps(const Box& box, bool overLines) const {
  const int right = std::min(CellOf(box.right), kColumns - 1), bottom = std::min(CellOf(box.bottom), kRows - 1);
  for (int row = std::min(CellOf(box.top), kRows - 1); row <= bottom; ++row) {
    for (int column = std::min(CellOf(box.left), kColumns - 1); column <= right; ++column) {
      for (const std::size_t index : buckets_[Bucket(column, row)]) {
        const Box& other = boxes_[index];
        // Strict comparisons: boxes that only share a border do not overlap.
        if (!(overLines && other.line) && box.left < other.right && other.left < box.right && box.top < other.bottom &&
            other.top < box.bottom)
          return true;
      }
    }
  }
  return false;
}

void LabelPlacer::Write(ScreenPoint at, std::string_view cls, std::string_view text, std::string_view anchor) {
  const std::string x = Number(at.x), y = Number(at.y);
  markup_.Element("text", {{"class", cls}, {"x", x}, {"y", y}, {"text-anchor", anchor}}, text);
}

bool LabelPlacer::Place(std::initializer_list<ScreenPoint> places, std::string_view cls, std::string_view text,
                        double fontSize, std::string_view anchor, bool always) {
  // The width is an estimate from the byte count: three characters at size 10 take 18.6.
  const double width = static_cast<double>(text.size()) * fontSize * 0.62, height = fontSize;
  const auto boxAt = [&](ScreenPoint at) {
    const double left = anchor == "start" ? at.x : at.x - width / 2;
    return Box{left - 1, at.y - height, left + width + 1, at.y + 3, false};
  };
  // Every place is tried clear of lines before any is tried over one, so a later clear place beats
  // an earlier crossed one.
  for (const bool overLines : {false, true}) {
    for (const ScreenPoint at : places) {
      const Box box = boxAt(at);
      if (Overlaps(box, overLines)) continue;
      Add(box);
      Write(at, cls, text, anchor);
      return true;
    }
  }
  // With no places there is nothing to fall back on, even for a label that must be shown.
  if (!always || places.size() == 0) return false;
  Add(boxAt(*places.begin()));
  Write(*places.begin(), cls, text, anchor);
  return true;
}

}  // namespace picture
