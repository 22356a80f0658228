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
// tried, never with the square of the things drawn. Writes only the labels' and leaders'
// markup.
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
  struct Item {
    double left, top, right, bottom;  // the box; for a line, the box around it
    double x1, y1, x2, y2, halfWidth;  // a line's ends; halfWidth < 0: a box
    Owner owner;
    bool faint;
    bool text;
    bool leader = false;
  };
  struct Box {
    double left, top, right, bottom;
  };
  static constexpr double kCell = 32;

  void Add(const Item& item);
  [[nodiscard]] bool Hits(const Item& item, const Box& box) const;
  [[nodiscard]] bool Clear(const std::vector<unsigned>& cells, const Box& box, Owner owner) const;
  // Clear of all but the faint lines, but those of `owner`; clear of the faint lines.
  [[nodiscard]] bool BoxFree(const Box& box, Owner owner) const;
  [[nodiscard]] bool FaintFree(const Box& box) const;
  [[nodiscard]] bool LeaderFree(ScreenPoint a, ScreenPoint b, Owner owner) const;
  [[nodiscard]] Box BoxAt(const Spot& spot, double width, double height) const;
  [[nodiscard]] bool Inside(const Box& box) const;
  bool TryLeader(const std::vector<ScreenPoint>& anchors, const LabelStyle& style, std::string_view text, Owner owner,
                 const std::vector<ScreenPoint>* keepOut);
  void Write(const Box& box, const LabelStyle& style, std::string_view text);
  void AddText(const Box& box, Owner owner);
  template <typename Visit>
  void ForCells(double left, double top, double right, double bottom, Visit visit) const;
  template <typename Visit>
  void ForLineCells(ScreenPoint a, ScreenPoint b, double halfWidth, Visit visit) const;

  Markup& markup_;
  Area area_;
  int columns_, rows_;
  std::vector<Item> items_;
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
  std::vector<KeyEntry> key_;
  // The places a drawing's leaders may try in all: one too crowded for more keys the rest,
  // so that no drawing costs more than its labels' own places and these.
  int leaderTries_ = 600;
};

}  // namespace picture
