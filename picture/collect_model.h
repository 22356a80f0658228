#pragma once
// Reads the model out of what a check run saw (the verdict and its copy of the decision
// record, capture_verdict.h), and adds the pieces of an accepted answer. Only reads them.
// The nearest edge of an end that an edge's line holds is looked for only where asked: the
// report's table shows it for every end, a drawing only for the end that failed.
#include "picture/capture_verdict.h"
#include "picture/model.h"

namespace picture {

PictureModel CollectModel(const CheckSeen& seen, bool nearestOfEveryEnd = true);

}  // namespace picture
