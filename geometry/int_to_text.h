#pragma once
// The decimal text of an integer for messages: "0", "-5", "32767"; at most 11 characters.
#include <cstdint>

#include <checklib/text.h>

namespace geometry {

checklib::Text IntToText(std::int32_t value);

}  // namespace geometry
