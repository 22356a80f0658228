#pragma once
// The parts of a cut outside the polygon, for drawing only (long double, not the rule's own
// arithmetic; where the rule found a fault is the decision record's, Decision::meeting).
// A pure function of the model; nothing here judges.
#include <vector>

#include "picture/model.h"

namespace picture {

struct DrawSegment {
  DrawPoint from;
  DrawPoint to;
};

// The pieces of cut `number` (1-based, read whole) that lie outside the polygon, in order
// along the cut; none when the cut lies inside or along the boundary.
std::vector<DrawSegment> OutsideParts(const PictureModel& model, int number);

}  // namespace picture
