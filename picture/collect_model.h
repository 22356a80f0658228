#pragma once
// Reads the model out of the verification's decision record after a check ran
// (see capture_verdict.h), and adds the pieces of an accepted answer. Only reads them.
#include "picture/capture_verdict.h"
#include "picture/model.h"

namespace picture {

PictureModel CollectModel(const CapturedVerdict& verdict);

}  // namespace picture
