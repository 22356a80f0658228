#pragma once
// Where the strict rule's failures are, for drawing only (long double, not the rule's own
// arithmetic): the parts of a cut outside the polygon and the point where two cuts meet.
// Pure functions of the model; nothing here judges.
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

// Where the deciding pair meets: the crossing point, the end that lies on the other cut, or
// the middle of the common part of two overlapping cuts. Only for those decisions.
DrawPoint MeetingPoint(const PictureModel& model);

// The point of the cut's middle, which the strict rule tests for being inside.
DrawPoint MiddleOf(const CutSeen& cut);

}  // namespace picture
