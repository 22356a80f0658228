#pragma once
// The drawing of a model inside its SVG: the pieces of an accepted answer, every edge's line
// drawn faintly across the view, the polygon, the cuts with their directions, the marks of
// what decided a wrong answer (class `fault`), then the labels: the fault's first, each
// piece's area and part inside the piece, the vertex and edge numbers, the cut numbers.
// Each cut's line carries data-cut, its number. Returns the labels that found no room, for
// the key under the drawing (label_placer.h).
#include <vector>

#include "picture/label_placer.h"
#include "picture/markup.h"
#include "picture/model.h"

namespace picture {

// The drawing area's size; its top is where the title's lines end.
inline constexpr double kDrawingWidth = 800;
inline constexpr double kDrawingHeight = 680;

std::vector<KeyEntry> DrawModel(const PictureModel& model, double top, Markup& svg);

}  // namespace picture
