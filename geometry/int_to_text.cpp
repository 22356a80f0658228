/*
 * Hands the integer to checklib's decimal formatter and returns its text.
 */
#include "geometry/int_to_text.h"

namespace geometry {

checklib::Text IntToText(std::int32_t value) { return checklib::DecimalText(value); }

}  // namespace geometry
