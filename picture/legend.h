#pragma once
// The lines under the drawing, in the run's language (code page 866, escaped where written):
// what was read, the rule, the key to the marks, what decided a wrong answer with its
// values, and for an accepted answer the pieces: their count, the polygon's area and the fair
// share, stated once, and where the classic rule accepted another count than K, that it
// does not count pieces.
#include <string>
#include <vector>

#include "picture/model.h"

namespace picture {

std::vector<std::string> LegendLines(const PictureModel& model);

// A real in the drawing's six significant digits.
std::string ShortReal(long double value);

// A piece's label: its area and its part of the polygon, "50 (10 %)".
std::string PieceLabel(const PictureModel& model, const Piece& piece);

}  // namespace picture
