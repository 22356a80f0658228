/*
 * Measures text from fixed tables of character advances and breaks it into lines no wider than a
 * given width, with no font at hand. Each byte counts as one character, so the text must be in the
 * single-byte code page the tables are laid out for; UTF-8 would be measured wrongly and could be
 * cut inside a character. WrapText takes lines off the front of the text one after another, and
 * FirstLineLength decides where each ends.
 */
#include "picture/text_box.h"

namespace picture {
namespace {

// Advances in thousandths of the size, by code page 866 byte; 1000 where the face has no
// glyph of its own (a control picture, box drawing) and another face stands in.
constexpr unsigned short kRegular[256] = {
    1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000,  // 00
    1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000,  // 10
     318,  401,  460,  838,  636,  950,  780,  275,  390,  390,  500,  838,  318,  361,  318,  337,  // 20
     636,  636,  636,  636,  636,  636,  636,  636,  636,  636,  337,  337,  838,  838,  838,  531,  // 30
    1000,  711,  686,  698,  770,  632,  575,  775,  752,  295,  295,  656,  557,  863,  748,  787,  // 40
     603,  787,  695,  635,  594,  732,  684,  989,  685,  611,  685,  390,  337,  390,  838,  500,  // 50
     500,  613,  635,  549,  635,  613,  344,  635,  634,  278,  278,  579,  278,  974,  634,  609,  // 60
     635,  635,  393,  521,  392,  634,  592,  818,  592,  592,  525,  636,  337,  636,  838, 1000,  // 70
     684,  686,  686,  610,  781,  632, 1077,  641,  748,  748,  710,  752,  863,  752,  787,  752,  // 80
     603,  698,  611,  609,  861,  685,  776,  686, 1069, 1094,  833,  882,  686,  698, 1080,  695,  // 90
     613,  617,  589,  525,  691,  615,  901,  532,  650,  650,  604,  639,  754,  654,  612,  654,  // A0
    1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000,  // B0
    1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000,  // C0
    1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000,  // D0
     635,  550,  583,  592,  855,  592,  681,  591,  915,  942,  707,  790,  589,  549,  842,  602,  // E0
     632,  615, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000,  // F0
};
// Laid out like kRegular. The weights need separate tables: a digit advances 696 here against 636
// there, so a bold line measured as regular would come out too short.
constexpr unsigned short kBold[256] = {
    1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000,  // 00
    1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000,  // 10
     348,  456,  521,  838,  696, 1002,  872,  306,  457,  457,  523,  838,  380,  415,  380,  365,  // 20
     696,  696,  696,  696,  696,  696,  696,  696,  696,  696,  400,  400,  838,  838,  838,  580,  // 30
    1000,  774,  762,  734,  830,  683,  683,  821,  837,  372,  372,  775,  637,  995,  837,  850,  // 40
     733,  850,  770,  678,  704,  812,  774, 1103,  771,  724,  725,  457,  365,  457,  838,  500,  // 50
     500,  675,  716,  593,  716,  678,  405,  716,  712,  343,  343,  665,  343, 1042,  712,  687,  // 60
     716,  716,  493,  595,  478,  712,  652,  924,  645,  652,  582,  712,  365,  712,  838, 1000,  // 70
     774,  762,  762,  637,  891,  683, 1224,  710,  837,  837,  817,  831,  995,  837,  850,  837,  // 80
     733,  734,  682,  771,  992,  771,  928,  808, 1235, 1326,  939, 1036,  762,  734, 1174,  770,  // 90
     675,  698,  633,  522,  808,  678,  995,  581,  701,  701,  679,  732,  817,  691,  687,  691,  // A0
    1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000,  // B0
    1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000,  // C0
    1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000,  // D0
     716,  593,  580,  652,  992,  645,  741,  687, 1062, 1105,  751,  904,  632,  593,  972,  642,  // E0
     683,  678, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000,  // F0
};

// The byte is taken as unsigned to keep the index within 0 to 255, as a plain char may be negative
// from 0x80 up. A regular digit at size 13 gives 636 * 13 / 1000 = 8.268.
double Advance(unsigned char byte, double size, Weight weight) {
  return (weight == Weight::Bold ? kBold : kRegular)[byte] * size / 1000;
}

}  // namespace

// A plain sum of advances without kerning, in the same unit as size; empty text gives 0.
double TextWidth(std::string_view text, double size, Weight weight) {
  double width = 0;
  for (const char c : text) width += Advance(static_cast<unsigned char>(c), size, weight);
  return width;
}

// Returns how many bytes go on the first line: 0 only for empty text, otherwise at least 1. For
// "12 34" in regular at size 10 and width 20, the sums run 6.36, 12.72, 15.90, 22.26, so three
// characters fit and the line goes back to the blank at 2, leaving "12".
std::size_t FirstLineLength(std::string_view text, double size, Weight weight, double width) {
  if (text.empty()) return 0;
  // The longest start that fits, then back to its last blank if the text goes on.
  std::size_t fits = 0;
  for (double used = 0; fits < text.size(); ++fits) {
    used += Advance(static_cast<unsigned char>(text[fits]), size, weight);
    // Leaving before the increment makes fits the count of characters that fit, and also the index
    // of the first that does not.
    if (used > width) break;
  }
  std::size_t take = fits;
  if (fits < text.size()) {
    // The search includes the character at fits itself: if that is the blank, the word before it
    // fits whole and stays. At width 13 in the example above, fits is 2 and so is the blank.
    const std::size_t blank = text.rfind(' ', fits);
    // A blank at index 0 is no use as a break, since nothing would stand before it. Then, as with
    // a word longer than the line, the text is cut at fits.
    if (blank != std::string_view::npos && blank > 0) take = blank;
  }
  return take == 0 ? 1 : take;  // not even one character fits: one a line
}

std::vector<std::string> WrapText(std::string_view text, double size, Weight weight, double width) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    // At least one byte is taken from text that is not empty, which is what makes this loop end
    // even at a width of zero.
    const std::size_t take = FirstLineLength(text, size, weight, width);
    lines.emplace_back(text.substr(0, take));
    text.remove_prefix(take);
    // Only the one blank at the break is dropped; a second one would start the next line. If that
    // blank was the last character, the loop ends without adding an empty line.
    if (text.starts_with(' ')) text.remove_prefix(1);
  }
  return lines;
}

}  // namespace picture
