#pragma once
// How much room a text of the picture takes, so that labels are placed and lines wrapped
// before a browser lays them out: each code page 866 byte's advance in DejaVu Sans, the
// sans-serif face of the machines the suite runs on (a narrower face only leaves more room),
// and the height the browser gives every text of a size, its ascent and descent.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace picture {

enum class Weight { Regular, Bold };

// The advance of `text` (code page 866) at `size` user units.
[[nodiscard]] double TextWidth(std::string_view text, double size, Weight weight = Weight::Regular);

// Above and below the baseline, in units of the size.
inline constexpr double kAscent = 0.93;
inline constexpr double kDescent = 0.24;

// `text` broken between words into lines no wider than `width`; a word wider than a line is
// broken inside itself. The blank a line breaks at belongs to neither line.
[[nodiscard]] std::vector<std::string> WrapText(std::string_view text, double size, Weight weight, double width);
// The length of the first of those lines (0 for an empty text), where the caller wraps the
// rest differently.
[[nodiscard]] std::size_t FirstLineLength(std::string_view text, double size, Weight weight, double width);

}  // namespace picture
