#pragma once
// The marks for tools of the library's verdict kinds.
#include <checklib/checklib.h>

#include <string_view>

namespace picture {

using checklib::VerdictKind;

// The value of the drawing's data-verdict attribute.
constexpr std::string_view VerdictMark(VerdictKind kind) {
  constexpr std::string_view kMarks[] = {"ok", "wrong-answer", "presentation-error", "checker-failure", "partial"};
  return kMarks[static_cast<int>(kind)];
}

}  // namespace picture
