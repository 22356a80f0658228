#pragma once
// The drawing of a model as SVG: the verdict as the title (wrapped), the drawing
// (drawing.h) and the legend (legend.h) under it. The root carries data-verdict,
// data-comment (UTF-8) and data-lang, the language of every text. Self-contained: no
// scripts, fonts or styles from outside.
#include <cstddef>
#include <string>
#include <vector>

#include "picture/markup.h"
#include "picture/model.h"

namespace picture {

// The <svg> element alone, for embedding in a page; and the same written at the end of
// `markup`, as a page writes it into itself.
std::string SvgElement(const PictureModel& model);
void WriteSvgElement(const PictureModel& model, Markup& markup);

// More room than the model's drawing takes, to reserve for it (Markup::Reserve).
std::size_t SvgRoom(const PictureModel& model);

// A standalone SVG file.
std::string SvgDocument(const PictureModel& model);

// The verdict line as the console shows it, in code page 866: description and comment.
std::string VerdictTitle(const PictureModel& model);

// The title's lines, code page 866: the description, then the comment, each wrapped at a
// blank (the blank itself on neither line) within the picture's width.
std::vector<std::string> TitleLines(const PictureModel& model);

// The legend's lines within the picture's width: each item of the legend wrapped between
// words, its continuations indented.
struct LegendLine {
  std::string text;  // code page 866
  bool continuation;
};
std::vector<LegendLine> WrappedLegend(const std::vector<std::string>& legend);

}  // namespace picture
