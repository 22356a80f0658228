#include "number_text.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <checklib/extended_text.h>

namespace compare_reals {
namespace {

// 21 significant digits tell every two 80-bit values apart.
constexpr int kMaxDigits = 21;

// Sign, 21 digits, point and a five-digit exponent fit with room to spare.
using NumberBuffer = char[48];

checklib::Text Written(const NumberBuffer& buffer, int length) {
  const std::size_t written = length > 0 ? static_cast<std::size_t>(length) : 0;
  return checklib::Text(std::string_view(buffer, written < sizeof buffer ? written : sizeof buffer - 1));
}

}  // namespace

checklib::Text RealText(checklib::Extended value) {
  // Exact where long double is the x87 format or wider; printf then rounds the one value.
  const long double shown = checklib::ToLongDouble(value);
  NumberBuffer buffer;
  int digits = 1;
  for (; digits < kMaxDigits; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*Le", digits - 1, shown);
    if (checklib::ExtendedFromDecimal(buffer) == value) break;
  }
  // The digits are found in the scientific form; "%g" then shows them without an exponent
  // wherever that takes at most 21 digits, and drops the zeros behind the point.
  const int length = std::snprintf(buffer, sizeof buffer, "%.*Le", digits - 1, shown);
  const char* exponentMark = std::strchr(buffer, 'e');
  if (exponentMark == nullptr) return Written(buffer, length);  // "inf" or "nan": never read, still shown
  const long exponent = std::strtol(exponentMark + 1, nullptr, 10);
  const int shownDigits = exponent >= digits && exponent < kMaxDigits ? static_cast<int>(exponent) + 1 : digits;
  return Written(buffer, std::snprintf(buffer, sizeof buffer, "%.*Lg", shownDigits, shown));
}

checklib::Text CountText(std::uint64_t count) {
  NumberBuffer buffer;
  return Written(buffer, std::snprintf(buffer, sizeof buffer, "%" PRIu64, count));
}

}  // namespace compare_reals
