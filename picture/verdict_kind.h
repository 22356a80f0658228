#pragma once
// The kinds of verdict a picture tells apart, and their marks for tools.
#include <cstdint>
#include <string_view>

namespace picture {

enum class VerdictKind : std::uint8_t { Accepted, WrongAnswer, PresentationError, CheckerFailure, Partial };

// The value of the drawing's data-verdict attribute.
constexpr std::string_view VerdictMark(VerdictKind kind) {
  constexpr std::string_view kMarks[] = {"ok", "wrong-answer", "presentation-error", "checker-failure", "partial"};
  return kMarks[static_cast<int>(kind)];
}

}  // namespace picture
