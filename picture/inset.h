#pragma once
// A fault too small to see at the drawing's scale, shown magnified: an end off every edge's
// line (or, by the strict rule, off every edge) by less than kInsetBelow screen units, the
// near end of a cut that crosses another's line by as little, or two close ends of
// coinciding cuts. The drawing marks the deciding point with a square and the inset shows
// the square's surroundings at a scale where the distance is kInsetShown units or a little
// less, with the scale written above it (a round magnification: 1, 2 or 5 times a power of
// ten) and the distance beside it. Everything is computed in the plane's own long double
// and clipped to the inset before it becomes a screen unit, however large the
// magnification. A fault that is plainly visible gets no inset.
//
// For tools: the inset's group has class `inset` and carries data-inset (`end`,
// `crossing`, `coinciding`), data-x and data-y (the deciding point, 21 digits),
// data-distance (in the plane), data-magnification and data-distance-shown (the distance
// in the inset's screen units); the square in the drawing has class `inset-mark`. Whatever
// the inset draws has classes of its own (`inset-…`): it is none of the drawing's cuts, lines
// or marks, which tools count.
#include <optional>
#include <string_view>

#include "picture/markup.h"
#include "picture/model.h"
#include "picture/view.h"

namespace picture {

// A distance shorter than this on the drawing is too small to see: a few pixels.
inline constexpr long double kInsetBelow = 4;
// The length the distance gets in the inset, at most.
inline constexpr long double kInsetShown = 60;
// The column the inset takes at the drawing's right, and the side of its square box.
inline constexpr double kInsetColumn = 260;
inline constexpr double kInsetSide = 200;

struct Inset {
  std::string_view kind;  // data-inset
  DrawPoint point;        // the deciding point: the end that fails or crosses, an end of two
  DrawPoint from;         // what its distance is measured to: a point of a line, or the other end
  DrawPoint along;        // the other end of the cut through the deciding point
  long double distance = 0;
  // The line the distance is measured to, drawn across the inset (none for two ends), and
  // the class it is drawn with.
  bool hasLine = false;
  DrawPoint lineA{}, lineB{};
  std::string_view lineClass;
};

// The inset the model's fault asks for at `scale` screen units per plane unit, if any.
std::optional<Inset> InsetFor(const PictureModel& model, long double scale);

// The square around the deciding point on the drawing, seen through `view`.
void DrawInsetMark(const Inset& inset, const View& view, Markup& svg);

// The inset inside `column` (the drawing's right part), at a magnification of the
// drawing's scale `scale`: the polygon's edges, the cuts, the line, the deciding point,
// what it is measured to and the distance between them.
void DrawInset(const PictureModel& model, const Inset& inset, long double scale, Area column, Markup& svg);

}  // namespace picture
