#pragma once
// A self-contained HTML report of a model: the verdict, the SVG drawing inline, then tables
// of the test (K, N, vertices), of every end read (coordinates to 21 significant digits, the
// edge it matched and its |cross|), of the pairs tested up to the deciding one and, for an
// accepted answer, of the pieces. Written as well-formed XHTML; loads nothing from outside.
#include <string>

#include "picture/model.h"

namespace picture {

std::string HtmlReport(const PictureModel& model);

}  // namespace picture
