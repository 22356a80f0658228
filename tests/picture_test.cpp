// The picture's own pieces: text made safe for XML, the pieces of an accepted answer, the
// labels' places, the texts' widths and wrapping, the markup's numbers, a piece's label.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <regex>
#include <string>

#include "harness/cp866_reference.h"
#include "picture/markup.h"
#include "picture/label_placer.h"
#include "picture/legend.h"
#include "picture/pieces.h"
#include "picture/svg_writer.h"
#include "picture/text_box.h"
#include "picture/xml_text.h"
#include "tests/support/extended_values.h"

namespace {

using picture::CutSegment;
using Point = picture::DrawPoint;  // the pieces are the picture's own, drawn in long double

// The expected text makes a round trip: iconv's CP866 bytes go in and the same UTF-8 must come
// out. Ё and ё are there because CP866 keeps them apart from the other Russian letters.
TEST(XmlText, RussianBecomesTheUtf8IconvGives) {
  const std::string utf8 = "Точка 2 Разреза 1 не лежит на многоугольнике Ёё";
  EXPECT_EQ(picture::Cp866ToXml(testing_support::Utf8ToCp866(utf8)), utf8);
}

// The first row's literal is UTF-8 in this source but is taken as CP866 bytes, so its expected
// side converts the same bytes the same way. Control bytes show as U+2400 plus their value, 0x1b
// as U+241B; 0x7f has a sign of its own, U+2421.
TEST(XmlText, ReservedCharactersAndControlBytesCannotBreakTheMarkup) {
  struct Case {
    std::string cp866;
    std::string xml;
  } const cases[] = {
      {"Вместо \"<b>&x'\"", testing_support::Cp866ToUtf8("Вместо ") + "&quot;&lt;b&gt;&amp;x&apos;&quot;"},
      {std::string("a\0b", 3), "a\u2400b"},          // a byte 0 shows, and is no illegal character
      {"\x1b[31m", "\u241b[31m"},                     // no terminal sequence, no illegal character
      {"\a\b\t\n\r", "\u2407\u2408\u2409\u240a\u240d"},
      {"\x7f\xff", "\u2421\u2423"},                 // as in a judge's message: DEL a control, the blank visible
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cp866);
    EXPECT_EQ(picture::Cp866ToXml(c.cp866), c.xml);
  }
}

TEST(XmlText, RealsKeepTheirDigitsAndNamesForTheRest) {
  // The 80-bit value nearest to 0.1, wherever long double is wider.
  EXPECT_EQ(picture::RealText(checklib::ToLongDouble(testing_support::Decimal("0.1")), 21), "0.100000000000000000001");
  // Far beyond the range of double, so a detour through double would print an infinity here.
  EXPECT_EQ(picture::RealText(-1e4000L, 6), "-1e+4000");
  EXPECT_EQ(picture::RealText(__builtin_infl(), 6), "inf");
  EXPECT_EQ(picture::RealText(__builtin_nanl(""), 6), "nan");
}

// RealText computes its digits itself where integers suffice; they must be printf's, byte
// for byte, at every precision the pictures use and beyond: random values of every size,
// exact halfway cases (a binary fraction's last decimal digit is a 5), the neighbours of
// powers of ten and of the values that round up to one, where the style changes.
TEST(XmlText, RealsAreTheBytesPrintfGives) {
  std::vector<long double> values;
  std::mt19937_64 random(20260104);
  for (int i = 0; i < 20000; ++i) {
    const auto significand = static_cast<long double>(random() | (std::uint64_t{1} << 63));
    values.push_back(std::ldexp(significand, static_cast<int>(random() % 240) - 180));
    if (i % 10 == 0) values.push_back(std::ldexp(significand, static_cast<int>(random() % 32000) - 16000));
  }
  for (int i = 0; i < 5000; ++i) {
    const auto odd = static_cast<long double>((random() % (1u << 24)) | 1);
    values.push_back(std::ldexp(odd, -static_cast<int>(random() % 40) - 1));  // its decimals end in a 5
    values.push_back(std::ldexp(odd, static_cast<int>(random() % 20)) * 5);  // an odd 5 before the zeros
  }
  for (long double power = 1e-7L; power < 1e22L; power *= 10) {
    for (const long double near : {power, 9.5L * power, 9.95L * power, 9.9995L * power, 9.999995L * power}) {
      values.push_back(std::nextafter(near, 0.0L));
      values.push_back(near);
      values.push_back(std::nextafter(near, 1e30L));
    }
  }
  values.push_back(std::numeric_limits<long double>::max());
  values.push_back(std::numeric_limits<long double>::denorm_min());
  values.push_back(0.0L);
  for (const long double value : std::vector<long double>(values)) values.push_back(-value);
  for (const long double value : values) {
    for (const int digits : {1, 2, 3, 4, 6, 10, 17, 18, 19, 20, 21}) {
      char expected[64];
      std::snprintf(expected, sizeof expected, "%.*Lg", digits, value);
      ASSERT_EQ(picture::RealText(value, digits), expected) << digits << " digits";
    }
  }
}

// A coordinate's two decimals, rounded: a leading zero, no minus on a value that rounds to
// zero, every digit of a large one.
TEST(Markup, NumbersHaveTwoRoundedDecimals) {
  const std::pair<double, const char*> cases[] = {{0, "0.00"},          {0.05, "0.05"},       {0.999, "1.00"},
                                                  {-0.004, "0.00"},     {-1.5, "-1.50"},      {12.345678, "12.35"},
                                                  {123456.789, "123456.79"}, {-98765432.1, "-98765432.10"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(picture::Number(value), text) << value;
}

// Number rounds |value| * 100 half away from zero, as llround does, for every value it
// writes in decimals: random ones of every size it takes, and those next to a halfway point.
TEST(Markup, NumbersRoundTheirHundredthsAsLlroundDoes) {
  std::vector<double> values;
  std::mt19937_64 random(20260105);
  for (int i = 0; i < 100000; ++i) {
    values.push_back(std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 110) - 110));
    const double halfway = (static_cast<double>(random() % 100000000) + 0.5) / 100;
    values.insert(values.end(), {halfway, std::nextafter(halfway, 0.0), std::nextafter(halfway, 1e300)});
  }
  for (double power = 1e-3; power < 2e15; power *= 10)
    values.insert(values.end(), {std::nextafter(power, 0.0), power, std::nextafter(power, 1e300), power * 0.995, power / 0.995});
  for (const double value : std::vector<double>(values)) values.push_back(-value);
  for (const double value : values) {
    if (std::fabs(value) >= 1e15) continue;  // written as RealText writes it
    const long long hundredths = std::llround(std::fabs(value) * 100);
    char expected[64];
    std::snprintf(expected, sizeof expected, "%s%lld.%02lld", value < 0 && hundredths != 0 ? "-" : "", hundredths / 100,
                  hundredths % 100);
    ASSERT_EQ(picture::Number(value), expected) << value;
  }
}

// A number or a list of points given as such is written as Number writes it; a text
// beside it is escaped all the same.
TEST(Markup, NumbersAndPointsAreWrittenAsNumberWritesThem) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  for (const double value : {0.0, -0.004, 2.345, -1.996, 123456.789, 1e15, -1e300, kInfinity, -kInfinity,
                             std::numeric_limits<double>::quiet_NaN()}) {
    picture::Markup given, asText;
    given.Element("text", {{"class", "a<b"}, {"x", value}}, "c&d");
    asText.Element("text", {{"class", "a<b"}, {"x", picture::Number(value)}}, "c&d");
    EXPECT_EQ(given.Text(), asText.Text()) << value;
  }
  const std::vector<picture::ScreenPoint> points{{0, 1.25}, {-2.5, 1e16}};
  picture::Markup polygon;
  polygon.Empty("polygon", {{"class", "piece"}, {"points", points}, {"fill", "#fff"}});
  EXPECT_EQ(polygon.Text(), "<polygon class=\"piece\" points=\"0.00,1.25 -2.50,10000000000000000 \" fill=\"#fff\"/>\n");
  picture::Markup text;
  text.Element("text", {{"x", 1.5}}, "c&d");
  EXPECT_EQ(text.Text(), "<text x=\"1.50\">c&amp;d</text>\n");
}

// Area 100; the closing edge from the last vertex to the first is implied, not repeated.
const std::vector<Point> kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

// Sorted, so the tests do not depend on the order in which the pieces come out.
std::vector<long double> SortedAreas(const picture::PiecesOutcome& outcome) {
  std::vector<long double> areas;
  for (const picture::Piece& piece : outcome.pieces) areas.push_back(piece.area);
  std::sort(areas.begin(), areas.end());
  return areas;
}

// Expected areas are listed in ascending order to match SortedAreas. Cuts at y = 3 and y = 7 leave
// strips of 30, 40 and 30, written 30, 30, 40. In the T, the first cut makes two halves of 50 and
// the second splits only the upper one, giving 25, 25, 50.
TEST(Pieces, SuccessiveCutsSplitEveryPieceTheyCross) {
  struct Case {
    const char* what;
    std::vector<CutSegment> cuts;
    std::vector<long double> areas;
  } const cases[] = {
      {"no cut", {}, {100}},
      {"two parallel cuts", {{{0, 3}, {10, 3}}, {{0, 7}, {10, 7}}}, {30, 30, 40}},
      {"a cross: the second cut splits both halves", {{{5, 0}, {5, 10}}, {{0, 5}, {10, 5}}}, {25, 25, 25, 25}},
      {"a diagonal through two vertices", {{{0, 0}, {10, 10}}}, {50, 50}},
      {"ends on edge lines beyond the edges", {{{-5, -5}, {15, 15}}}, {50, 50}},
      {"a T: the second cut ends on the first", {{{0, 5}, {10, 5}}, {{5, 5}, {5, 10}}}, {25, 25, 50}},
      {"a cut outside the polygon", {{{20, 0}, {20, 10}}}, {100}},
      {"a cut along an edge", {{{0, 0}, {10, 0}}}, {100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const picture::PiecesOutcome outcome = picture::SplitIntoPieces(kSquare, c.cuts);
    ASSERT_TRUE(outcome.defined) << outcome.Note(checklib::Language::English);
    EXPECT_EQ(outcome.polygonArea, 100);
    const std::vector<long double> areas = SortedAreas(outcome);
    // Fatal on a mismatch, because the loop below indexes both lists by the same i.
    ASSERT_EQ(areas.size(), c.areas.size());
    for (std::size_t i = 0; i < areas.size(); ++i) EXPECT_NEAR(static_cast<double>(areas[i]), static_cast<double>(c.areas[i]), 1e-12);
  }
}

TEST(Pieces, AConcavePieceIsSplitIntoEveryPartTheCutCrosses) {
  // A U: the cut across both arms makes three pieces. From every vertex, so that the part
  // the cut enters again is, for some start, the first of a split's two and, for others,
  // the second.
  const std::vector<Point> u{{0, 0}, {30, 0}, {30, 20}, {20, 20}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
  for (std::size_t start = 0; start < u.size(); ++start) {
    SCOPED_TRACE(start);
    std::vector<Point> from = u;
    std::rotate(from.begin(), from.begin() + static_cast<long>(start), from.end());
    const picture::PiecesOutcome outcome = picture::SplitIntoPieces(from, {{{0, 15}, {30, 15}}});
    ASSERT_TRUE(outcome.defined) << outcome.Note(checklib::Language::English);
    EXPECT_EQ(SortedAreas(outcome), (std::vector<long double>{50, 50, 400}));
    for (const picture::Piece& piece : outcome.pieces) {
      // Each label lies inside its own piece.
      const Point p = piece.labelAt;
      EXPECT_TRUE(p.x > 0 && p.x < 30 && p.y > 0 && p.y < 20 && !(p.x > 10 && p.x < 20 && p.y > 10));
    }
  }
}

// The bow tie's diagonals cross at (5, 5). The collinear row has three distinct vertices, so it
// gets past the count, and its closing edge then runs back over the other two. With an 80-bit long
// double 1e4000 is still finite, but its square is not.
TEST(Pieces, UndefinedWhereTheSplittingHasNoClearMeaning) {
  struct Case {
    const char* what;
    std::vector<Point> polygon;
    std::vector<CutSegment> cuts;
    const char* note;
  } const cases[] = {
      {"a cut ending inside", kSquare, {{{0, 5}, {5, 5}}}, "cut 1 ends inside a piece"},
      {"a bow tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, {}, "the polygon is not simple"},
      {"all vertices equal", {{3, 3}, {3, 3}, {3, 3}}, {}, "the polygon has fewer than three distinct vertices"},
      {"two vertices", {{0, 0}, {1, 1}}, {}, "the polygon has fewer than three distinct vertices"},
      {"collinear vertices", {{0, 0}, {1, 0}, {2, 0}}, {}, "two edges of the polygon overlap"},
      {"huge coordinates", {{0, 0}, {1e4000L, 0}, {0, 1}}, {}, "a vertex is too far out to split the polygon"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const picture::PiecesOutcome outcome = picture::SplitIntoPieces(c.polygon, c.cuts);
    // Not fatal, so the note is compared even when this fails.
    EXPECT_FALSE(outcome.defined);
    EXPECT_EQ(outcome.Note(checklib::Language::English), c.note);
  }
}

}  // namespace

namespace {

using picture::LabelPlacer;
using picture::LabelStyle;
using picture::Owner;
using picture::ScreenPoint;
using picture::Spot;
using picture::Weight;

constexpr picture::Area kArea{0, 0, 400, 300};
constexpr LabelStyle kStyle{"cut-label", 13, Weight::Bold};
// The box the placer gives a text: its advance and the face's height, a unit's room around.
constexpr double kPad = 1;
double BoxWidth(std::string_view text) { return picture::TextWidth(text, kStyle.size, kStyle.weight) + 2 * kPad; }
double BoxHeight() { return (picture::kAscent + picture::kDescent) * kStyle.size + 2 * kPad; }

// The x and y of each <text> written, in order.
std::vector<std::pair<std::string, std::string>> Written(const picture::Markup& markup) {
  std::vector<std::pair<std::string, std::string>> places;
  const std::regex text("<text [^>]*x=\"([^\"]*)\" y=\"([^\"]*)\"");
  const std::string& all = markup.Text();
  for (std::sregex_iterator it(all.begin(), all.end(), text), end; it != end; ++it) places.emplace_back((*it)[1], (*it)[2]);
  return places;
}

// A label's box starts `gap` beyond its point; its text is written at the box's middle, on
// the baseline the face's ascent puts under the box's top.
TEST(LabelPlacer, WritesEachTextWhereItsBoxIs) {
  picture::Markup markup;
  LabelPlacer labels(markup, kArea);
  labels.Place({{{100, 100}, {1, 0}, 5}}, {{100, 100}}, kStyle, "c12", {});
  labels.Place({{{100, 200}, {0, -1}, 5}}, {{100, 200}}, kStyle, "c3", {});
  const auto written = Written(markup);
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[0].first, picture::Number(105 + BoxWidth("c12") / 2));
  EXPECT_EQ(written[0].second, picture::Number(100 - BoxHeight() / 2 + kPad + picture::kAscent * kStyle.size));
  EXPECT_EQ(written[1].first, picture::Number(100));
  EXPECT_EQ(written[1].second, picture::Number(195 - BoxHeight() + kPad + picture::kAscent * kStyle.size));
}

// Boxes that only touch leave both labels where they belong; a unit more and the second
// label moves to its next place.
TEST(LabelPlacer, TouchingIsNoOverlap) {
  for (const double overlap : {0.0, 1.0}) {
    SCOPED_TRACE(overlap);
    picture::Markup markup;
    LabelPlacer labels(markup, kArea);
    labels.Place({{{100, 100}, {0, 0}, 0}}, {{100, 100}}, kStyle, "c1", {});
    // The second box's left side on the first's right side, less the overlap.
    const double x = 100 + BoxWidth("c1") / 2 + BoxWidth("c2") / 2 - overlap;
    labels.Place({{{x, 100}, {0, 0}, 0}, {{x, 150}, {0, 0}, 0}}, {{x, 100}}, kStyle, "c2", {});
    const auto written = Written(markup);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[1].first, picture::Number(x));
    EXPECT_EQ(written[1].second == written[0].second, overlap == 0);
  }
}

// A line that has just turned down another's label still lets its own label stand on it.
TEST(LabelPlacer, ALineThatTurnedDownTheLastLabelLetsItsOwnStandOnIt) {
  picture::Markup markup;
  LabelPlacer labels(markup, kArea);
  labels.BlockLine({0, 200}, {400, 200}, 1.5, {Owner::Cut, 1});
  labels.Place({{{100, 200}, {0, 0}, 0}, {{100, 150}, {0, 0}, 0}}, {{100, 200}}, kStyle, "c2", {Owner::Cut, 2});
  labels.Place({{{300, 200}, {0, 0}, 0}}, {{300, 200}}, kStyle, "c1", {Owner::Cut, 1});
  const auto written = Written(markup);
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[0].second, picture::Number(150 - BoxHeight() / 2 + kPad + picture::kAscent * kStyle.size));
  EXPECT_EQ(written[1], (std::pair<std::string, std::string>(
                            picture::Number(300), picture::Number(200 - BoxHeight() / 2 + kPad + picture::kAscent * kStyle.size))));
}

// A slanted line turns down a box on it, never one only in the corner of its box, each line
// by its own ends however many came before it.
TEST(LabelPlacer, EachLineIsMetByItsOwnEnds) {
  picture::Markup markup;
  LabelPlacer labels(markup, kArea);
  labels.BlockLine({10, 10}, {60, 20}, 1, {Owner::Cut, 1});
  labels.BlockLine({100, 100}, {300, 250}, 1, {Owner::Cut, 2});
  labels.Place({{{200, 175}, {0, 0}, 0}, {{280, 120}, {0, 0}, 0}}, {{200, 175}}, kStyle, "c3", {Owner::Cut, 3});
  const auto written = Written(markup);
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].first, picture::Number(280));
}

// A label's box that reaches a line's box only by a rounding is the line's own to decide: the
// line grown to the box only touches it, so the label stands there. (Boxes overlapping a
// straight line's box by more than a rounding are taken as stood on without that test.)
TEST(LabelPlacer, ABoxReachingALinesBoxByARoundingIsTheLinesToDecide) {
  constexpr double kLineY = 128.01, kHalfWidth = 0.7;
  // The box's bottom one step past the line's box's top, which rounds down here (the line's
  // row is a binade above it), so that the bottom grown by the half width rounds to the line.
  const double bottom = std::nextafter(kLineY - kHalfWidth, kLineY), half = BoxHeight() / 2;
  ASSERT_LE(bottom + kHalfWidth, kLineY);
  double at = bottom - half;
  while (at + half < bottom) at = std::nextafter(at, bottom);
  while (at + half > bottom) at = std::nextafter(at, 0.0);
  ASSERT_EQ(at + half, bottom);
  picture::Markup markup;
  LabelPlacer labels(markup, kArea);
  labels.BlockLine({100, kLineY}, {300, kLineY}, kHalfWidth, {Owner::Cut, 1});
  labels.Place({{{200, at}, {0, 0}, 0}, {{200, 50}, {0, 0}, 0}}, {{200, at}}, kStyle, "c2", {Owner::Cut, 2});
  const auto written = Written(markup);
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].second, picture::Number(at - half + kPad + picture::kAscent * kStyle.size));
}

// A faint line is passed over only where nothing else is free; a drawn line never, but a
// label's own; where no place nearby is free a leader leads out, and with no room at all the
// label goes into the key.
TEST(LabelPlacer, FaintLinesThenLeadersThenTheKey) {
  picture::Markup markup;
  LabelPlacer labels(markup, kArea);
  labels.BlockLine({0, 100}, {400, 100}, 1, {Owner::Edge, 1}, true);
  labels.BlockLine({0, 200}, {400, 200}, 1.5, {Owner::Cut, 1});
  labels.Place({{{100, 100}, {0, 0}, 0}, {{300, 100}, {0, 0}, 0}}, {{100, 100}}, kStyle, "e2", {Owner::Edge, 2});
  labels.Place({{{100, 130}, {0, 0}, 0}, {{100, 100}, {0, 0}, 0}}, {{100, 130}}, kStyle, "e3", {Owner::Edge, 3});
  labels.Place({{{100, 200}, {0, 0}, 0}}, {{100, 200}}, kStyle, "c1", {Owner::Cut, 1});
  labels.Place({{{200, 200}, {0, 0}, 0}}, {{200, 200}}, kStyle, "c2", {Owner::Cut, 2});
  auto written = Written(markup);
  ASSERT_EQ(written.size(), 4u);
  EXPECT_EQ(written[0].first, picture::Number(100)) << "over the faint line, nothing else being free";
  EXPECT_EQ(written[1].second, picture::Number(130 - BoxHeight() / 2 + kPad + picture::kAscent * kStyle.size));
  EXPECT_EQ(written[2].first, picture::Number(100)) << "on its own line";
  EXPECT_NE(written[3], (std::pair<std::string, std::string>(picture::Number(200), written[2].second)));
  EXPECT_NE(markup.Text().find("<line class=\"leader\""), std::string::npos);
  EXPECT_TRUE(labels.Key().empty());

  // A drawing with no room anywhere.
  picture::Markup full;
  LabelPlacer crowded(full, {0, 0, 30, 30});
  crowded.BlockPoint({15, 15}, 15, {});
  crowded.Place({{{15, 15}, {0, 0}, 0}}, {{15, 15}}, kStyle, "c9", {Owner::Cut, 9});
  ASSERT_EQ(crowded.Key().size(), 1u);
  EXPECT_EQ(crowded.Key()[0].number, 1);
  EXPECT_EQ(crowded.Key()[0].text, "c9");
}

// Lines wrap between words within the width, a word wider than a line inside itself.
TEST(TextBox, WrapsBetweenWordsWithinTheWidth) {
  const std::string text = "one two three four five six seven eight nine ten";
  const double width = picture::TextWidth("one two three", 13, Weight::Regular);
  const std::vector<std::string> lines = picture::WrapText(text, 13, Weight::Regular, width);
  EXPECT_EQ(lines, (std::vector<std::string>{"one two three", "four five six", "seven eight", "nine ten"}));
  for (const std::string& line : lines) EXPECT_LE(picture::TextWidth(line, 13, Weight::Regular), width);
  EXPECT_EQ(picture::WrapText("abcdefgh", 10, Weight::Regular, picture::TextWidth("abc", 10, Weight::Regular)),
            (std::vector<std::string>{"abc", "def", "gh"}));
  EXPECT_GT(picture::TextWidth("W", 13, Weight::Bold), picture::TextWidth("W", 13, Weight::Regular));
}

// The first line alone is the first line the whole wrap gives, on every kind of break.
TEST(TextBox, FirstLineIsTheWrapsFirstLine) {
  const double width = picture::TextWidth("abc", 10, Weight::Regular);
  for (const std::string_view text : {"abc def", "abcdefgh", "ab cdef", "abc ", "ab", "a b c d", " abcd", "abcd efg hij"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(picture::FirstLineLength(text, 10, Weight::Regular, width),
              picture::WrapText(text, 10, Weight::Regular, width).front().size());
  }
  EXPECT_EQ(picture::FirstLineLength("", 10, Weight::Regular, width), 0u);
  EXPECT_EQ(picture::FirstLineLength("WWW", 10, Weight::Regular, 1), 1u);  // not even one character fits
}

// A legend item's lines are the item again, broken at blanks that belong to neither line,
// the first of them alone not a continuation; an empty item gives no line.
TEST(Legend, AnItemWrapsIntoContinuationsAtBlanks) {
  std::string item;
  for (int k = 0; k < 60; ++k) item.append(k == 0 ? "" : " ").append("word").append(std::to_string(k));
  for (const std::string& ending : {std::string(), std::string(" ")}) {
    SCOPED_TRACE(ending.size());
    const std::vector<picture::LegendLine> lines = picture::WrappedLegend({"", "short", item + ending, "last"});
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines.front().text, "short");
    EXPECT_FALSE(lines.front().continuation);
    EXPECT_EQ(lines.back().text, "last");
    EXPECT_FALSE(lines.back().continuation);
    std::string joined = lines[1].text;
    EXPECT_FALSE(lines[1].continuation);
    for (std::size_t k = 2; k + 1 < lines.size(); ++k) {
      EXPECT_TRUE(lines[k].continuation);
      joined.append(" ").append(lines[k].text);
    }
    EXPECT_EQ(joined, item + ending);  // a blank at the very end fits on the last line
  }
}

// Numbers in the markup are rounded to two decimals, never cut.
TEST(Markup, NumbersAreRoundedToHundredths) {
  EXPECT_EQ(picture::Number(2.346), "2.35");
  EXPECT_EQ(picture::Number(0.999), "1.00");
  EXPECT_EQ(picture::Number(-1.996), "-2.00");
  EXPECT_EQ(picture::Number(-0.004), "0.00");
  EXPECT_EQ(picture::Number(12.5), "12.50");
}

// A piece's part of the polygon has three significant digits.
TEST(Legend, APiecesPartHasThreeDigits) {
  picture::PictureModel model;
  model.polygonArea = 3;
  const struct {
    long double area;
    const char* label;
  } cases[] = {{1, "1 (33.3 %)"}, {0.0290L, "0.029 (0.967 %)"}, {2.5L, "2.5 (83.3 %)"}};
  for (const auto& c : cases) {
    picture::Piece piece;
    piece.area = c.area;
    EXPECT_EQ(picture::PieceLabel(model, piece), c.label);
  }
}

}  // namespace

namespace {

// A label led out of a region it must not stand in (a piece's out of the polygon) stands
// outside it; its leader crosses no other label.
TEST(LabelPlacer, ALabelLedOutStandsOutsideTheRegion) {
  picture::Markup markup;
  picture::LabelPlacer labels(markup, {0, 0, 400, 300});
  // Strips too thin for a label, with room above them inside the region and a margin outside it.
  const std::vector<picture::ScreenPoint> region{{24, 24}, {376, 24}, {376, 276}, {24, 276}};
  for (double y = 134; y < 170; y += 8) labels.BlockLine({100, y}, {200, y}, 1, {});
  labels.Place({{{150, 150}, {0, 0}, 0}}, {{150, 150}}, {"piece-label", 12, picture::Weight::Regular}, "100 (1 %)", {}, &region);
  const std::regex text("<text [^>]*x=\"([^\"]*)\" y=\"([^\"]*)\"");
  std::smatch at;
  ASSERT_TRUE(std::regex_search(markup.Text(), at, text)) << markup.Text();
  const double x = std::stod(at[1]), y = std::stod(at[2]);
  EXPECT_FALSE(x > 24 && x < 376 && y > 24 && y < 276) << x << ", " << y;
  EXPECT_NE(markup.Text().find("<line class=\"leader\""), std::string::npos);
}

}  // namespace
