#pragma once
// Where the drawing's labels go. Each label takes the first of its places where its box
// overlaps no label placed before it, no mark (a vertex, a cut's ring or arrowhead, a mark of
// the fault) and no drawn line, but those of the thing it labels; of those, one clear of the
// faint lines of the edges extended too, if one of the next few is. A label with no such
// place moves out, to the nearest free place on rings around a point of what it labels, with
// a leader line back that crosses no label, no mark and no other leader. One with no place
// even there (or once the drawing's leaders have tried their share of places) is numbered
// into the key under the drawing, its number ("[1]") at the first of its places clear of
// everything where there is one: every label is shown somewhere. The caller places the more
// important labels first. Everything placed is kept in a grid of cells, a query looking only
// at the cells its box or line passes through, so that the cost grows with the labels' places
// tried, never with the square of the things drawn; what turned down the last places is
// asked first, as a label's places lie close together. Writes only the labels' and leaders'
// markup.
#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "picture/markup.h"
#include "picture/text_box.h"
#include "picture/view.h"

namespace picture {

// What a label labels, and what a mark or line belongs to: a label never stands on another
// owner's mark or line, and may on its own.
struct Owner {
  enum Kind : unsigned char { None, Vertex, Edge, Cut, Fault };
  Kind kind = None;
  int number = 0;
  friend bool operator==(Owner, Owner) = default;
};

struct LabelStyle {
  std::string_view cls;  // the class of its <text>
  double size;           // the font size its class gives
  Weight weight;
};

// A place to try: the box's centre is `gap` beyond `at` in the direction `towards` (a unit
// vector), measured to the box's nearest side; towards {0, 0} centres the box on `at`.
struct Spot {
  ScreenPoint at;
  ScreenPoint towards;
  double gap;
};

// A label the drawing had no room for, shown in the key as "<number>: <text>".
struct KeyEntry {
  int number;
  std::string text;  // code page 866
};

class LabelPlacer {
 public:
  LabelPlacer(Markup& markup, Area area);

  // A mark: labels keep off the box around it.
  void BlockPoint(ScreenPoint at, double radius, Owner owner);
  // A drawn line, `halfWidth` either side; a faint one is left to labels that have no other place.
  void BlockLine(ScreenPoint a, ScreenPoint b, double halfWidth, Owner owner, bool faint = false);

  // Writes `text` (code page 866) as a <text> element at the first free of `spots`, else with
  // a leader from the first of `anchors` (points of what it labels) that has room, else into
  // the key.
  // A label led out of `keepOut` (a ring of points, when given) is put outside it, so that it
  // stands in no other region it could be read as the label of.
  void Place(const std::vector<Spot>& spots, const std::vector<ScreenPoint>& anchors, const LabelStyle& style,
             std::string_view text, Owner owner, const std::vector<ScreenPoint>* keepOut = nullptr);

  [[nodiscard]] const std::vector<KeyEntry>& Key() const { return key_; }

 private:
  struct Box {
    double left, top, right, bottom;
  };
  // A line's ends and half its width, apart from the things: most things are boxes, and
  // the things a query reads are the fewer cache lines (and the fewer pages) for it.
  struct Segment {
    double x1, y1, x2, y2, halfWidth;
  };
  static constexpr unsigned kNoSegment = ~0U;
  // A cache line each, never astride two: a walk reads most things for their box alone.
  struct alignas(64) Item {
    double left, top, right, bottom;  // the box; for a line, the box around it
    Owner owner;
    unsigned segment = kNoSegment;  // a line's, in segments_; kNoSegment: a box
    unsigned firstListed = 0, endListed = 0;  // its ranges of cells, in listed_
    bool faint = false;
    bool text = false;
    bool leader = false;
    bool sure = false;  // a line along an axis that stands on its box shrunk by kSure: see Stands
  };
  // The cells of a box, clamped to the grid: columns and rows, first and last.
  struct CellSpan {
    int firstColumn, lastColumn, firstRow, lastRow;
  };
  // A room a label's box takes: half its width and half its height.
  struct Size {
    double halfWidth, halfHeight;
  };
  static constexpr double kCell = 32;
  static constexpr unsigned kNoItem = ~0U;

  // The thing, and for a line its segment.
  void Add(const Item& item, const Segment* segment = nullptr);
  [[nodiscard]] CellSpan Cells(double left, double top, double right, double bottom) const;
  // Whether the thing covers part of the box and is not `owner`'s own line or mark.
  [[nodiscard]] bool Stands(const Item& item, const Box& box, Owner owner) const;
  // The first thing in the span's cells that stands on the box, but `owner`'s own lines and
  // marks, or kNoItem.
  [[nodiscard]] unsigned FirstBlocker(const std::vector<unsigned>& cells, CellSpan span, const Box& box,
                                      Owner owner) const;
  // Whether the thing is in the list of one of the cells of the box.
  [[nodiscard]] bool Listed(const Item& item, const Box& box) const;
  // Clear of all but the faint lines, but those of `owner`; clear of the faint lines.
  [[nodiscard]] bool BoxFree(const Box& box, Owner owner);
  [[nodiscard]] bool WalkFree(const Box& box, Owner owner);  // BoxFree by the walk of the cells
  [[nodiscard]] bool FaintFree(const Box& box) const;
  [[nodiscard]] bool LeaderFree(ScreenPoint a, ScreenPoint b, Owner owner) const;
  // The box of a label of `size` at the spot.
  [[nodiscard]] static Box BoxAt(const Spot& spot, Size size);
  [[nodiscard]] bool Inside(const Box& box) const;
  bool TryLeader(const std::vector<ScreenPoint>& anchors, Size size, const LabelStyle& style, std::string_view text,
                 Owner owner, const std::vector<ScreenPoint>* keepOut);
  void Write(const Box& box, const LabelStyle& style, std::string_view text);
  void AddText(const Box& box, Owner owner);
  template <typename Visit>
  void ForCells(CellSpan span, Visit visit) const;
  template <typename Visit>
  void ForLineSpans(ScreenPoint a, ScreenPoint b, double halfWidth, Visit visit) const;

  Markup& markup_;
  Area area_;
  double right_, bottom_;  // the area's
  bool moderate_;          // the area within kModerate: see Stands
  int columns_, rows_;
  double lastColumn_, lastRow_;  // columns_ and rows_ less a half: see CellOf
  // The least coordinate of each column's and row's cells, as Cells rounds, and one past the
  // last (infinite, as the first's is): a thing is listed in a cell of a box exactly where
  // the box meets one of its ranges of cells given by these.
  std::vector<double> columnStarts_, rowStarts_;
  std::vector<Item> items_;
  std::vector<Segment> segments_;
  // Each cell's things as a list through links_, newest first, from the cell's first link:
  // one array for all cells, where a vector for each cell was an allocation for each of
  // its growths. The queries only ask whether anything is hit, so the order is no matter.
  struct Link {
    unsigned item;
    unsigned next;  // kNoLink ends the cell's list
  };
  static constexpr unsigned kNoLink = ~0U;
  std::vector<unsigned> cells_;
  std::vector<unsigned> faintCells_;  // the faint lines apart: most queries pass over them
  std::vector<Link> links_;
  // Each thing's ranges of cells (a line's one for each row it crosses) as the coordinates
  // they hold: from columnStarts_ and rowStarts_, the ends past the range.
  std::vector<Box> listed_;
  std::vector<KeyEntry> key_;
  // The things that turned down the last boxes, the latest first.
  std::array<unsigned, 2> recent_{kNoItem, kNoItem};
  // The places a drawing's leaders may try in all: one too crowded for more keys the rest,
  // so that no drawing costs more than its labels' own places and these.
  int leaderTries_ = 600;
};

}  // namespace picture
