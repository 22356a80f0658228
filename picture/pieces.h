#pragma once
// The pieces an accepted answer cuts the polygon into, for the picture only: the polygon is
// split by cut 1, then every piece by cut 2, and so on, each piece by the parts of the cut's
// segment that run through its inside from boundary to boundary. Defined only for a simple
// polygon whose cuts cross pieces cleanly: a cut that ends inside a piece leaves the pieces
// undefined. Nothing is judged from them.
#include <string>
#include <utility>
#include <vector>

#include "picture/model.h"
#include "picture/words.h"

namespace picture {

struct PiecesOutcome {
  bool defined = false;
  Words note{};                // why not, in plain words, when not defined
  std::string noteCut;         // the cut the note names, if it names one

  [[nodiscard]] std::string Note(checklib::Language language) const { return Fill(language, note, {noteCut}); }
  std::vector<Piece> pieces;
  long double polygonArea = 0;
};

using CutSegment = std::pair<DrawPoint, DrawPoint>;

PiecesOutcome SplitIntoPieces(const std::vector<DrawPoint>& polygon, const std::vector<CutSegment>& cuts);

}  // namespace picture
