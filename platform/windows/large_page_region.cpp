#include "platform/large_page_region.h"

namespace platform {

// Large pages on Windows need a privilege a tool is not given: none here.
LargePageRegion MapLargePageRegion() { return {}; }

}  // namespace platform
