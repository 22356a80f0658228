#pragma once
// Reads the model out of what a check run saw (the verdict and its copy of the decision
// record, capture_verdict.h), and adds the pieces of an accepted answer. Only reads them.
#include "picture/capture_verdict.h"
#include "picture/model.h"

namespace picture {

PictureModel CollectModel(const CheckSeen& seen);

}  // namespace picture
