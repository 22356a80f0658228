#pragma once
// The drawing of a model as SVG: the polygon with vertex and edge numbers and every edge's
// line drawn faintly across the view, the cuts with their numbers and directions, the
// verdict as the title, the element that decided a wrong answer marked with the class
// `fault`, and for an accepted answer the pieces with their areas. The root carries
// data-verdict and data-comment (UTF-8). Self-contained: no scripts, fonts or styles from
// outside.
#include <string>

#include "picture/model.h"

namespace picture {

// The <svg> element alone, for embedding in a page.
std::string SvgElement(const PictureModel& model);

// A standalone SVG file.
std::string SvgDocument(const PictureModel& model);

// The verdict line as the console shows it, in UTF-8 and escaped: description and comment.
std::string VerdictTitle(const PictureModel& model);

}  // namespace picture
