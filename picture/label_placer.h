#pragma once
// Where the drawing's labels go: each where it overlaps no label placed before it and, if it
// can, no drawn line or marked point. The more important labels are placed first; a label
// with no free place is left out (the report's tables list everything) unless it must be
// shown, and then it goes to its first place. Boxes are kept in a grid of cells, so that a
// drawing of fifty cuts places its labels in linear time.
#include <initializer_list>
#include <string_view>
#include <vector>

#include "picture/markup.h"
#include "picture/view.h"

namespace picture {

class LabelPlacer {
 public:
  explicit LabelPlacer(Markup& markup) : markup_(markup) {}

  // Keeps labels off a point that matters (a vertex, a cut end, a mark).
  void Block(ScreenPoint at, double radius) { Add({at.x - radius, at.y - radius, at.x + radius, at.y + radius, false}); }
  // And, where a place can be found, off a drawn line.
  void BlockLine(ScreenPoint a, ScreenPoint b);

  // Writes `text` (code page 866, one character a byte) as a <text> element of class `cls`
  // at the first free of `places`: first clear of lines and labels, then clear of labels.
  // False when none was free and the label is not `always` shown.
  bool Place(std::initializer_list<ScreenPoint> places, std::string_view cls, std::string_view text, double fontSize,
             std::string_view anchor = "middle", bool always = false);

 private:
  struct Box {
    double left, top, right, bottom;
    bool line;  // part of a drawn line: a label may cover it when nothing else is free
  };
  static constexpr double kCell = 40;

  void Add(const Box& box);
  [[nodiscard]] bool Overlaps(const Box& box, bool overLines) const;
  void Write(ScreenPoint at, std::string_view cls, std::string_view text, std::string_view anchor);
  [[nodiscard]] static int CellOf(double coordinate);
  [[nodiscard]] std::size_t Bucket(int column, int row) const;

  Markup& markup_;
  std::vector<Box> boxes_;
  std::vector<std::vector<std::size_t>> buckets_ = std::vector<std::vector<std::size_t>>(kColumns * kRows);
  static constexpr int kColumns = 32, kRows = 32;  // cells beyond them share the border ones
};

}  // namespace picture
