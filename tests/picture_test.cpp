// The picture's own pieces: text made safe for XML, and the pieces of an accepted answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "harness/cp866_reference.h"
#include "picture/markup.h"
#include "picture/pieces.h"
#include "picture/xml_text.h"
#include "tests/support/extended_values.h"

namespace {

using picture::CutSegment;
using Point = picture::DrawPoint;  // the pieces are the picture's own, drawn in long double

TEST(XmlText, RussianBecomesTheUtf8IconvGives) {
  const std::string utf8 = "Точка 2 Разреза 1 не лежит на многоугольнике Ёё";
  EXPECT_EQ(picture::Cp866ToXml(testing_support::Utf8ToCp866(utf8)), utf8);
}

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
  EXPECT_EQ(picture::RealText(-1e4000L, 6), "-1e+4000");
  EXPECT_EQ(picture::RealText(__builtin_infl(), 6), "inf");
  EXPECT_EQ(picture::RealText(__builtin_nanl(""), 6), "nan");
}

// A coordinate's two decimals, rounded: a leading zero, no minus on a value that rounds to
// zero, every digit of a large one.
TEST(Markup, NumbersHaveTwoRoundedDecimals) {
  const std::pair<double, const char*> cases[] = {{0, "0.00"},          {0.05, "0.05"},       {0.999, "1.00"},
                                                  {-0.004, "0.00"},     {-1.5, "-1.50"},      {12.345678, "12.35"},
                                                  {123456.789, "123456.79"}, {-98765432.1, "-98765432.10"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(picture::Number(value), text) << value;
}

const std::vector<Point> kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

std::vector<long double> SortedAreas(const picture::PiecesOutcome& outcome) {
  std::vector<long double> areas;
  for (const picture::Piece& piece : outcome.pieces) areas.push_back(piece.area);
  std::sort(areas.begin(), areas.end());
  return areas;
}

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
    ASSERT_EQ(areas.size(), c.areas.size());
    for (std::size_t i = 0; i < areas.size(); ++i) EXPECT_NEAR(static_cast<double>(areas[i]), static_cast<double>(c.areas[i]), 1e-12);
  }
}

TEST(Pieces, AConcavePieceIsSplitIntoEveryPartTheCutCrosses) {
  // A U: the cut across both arms makes three pieces.
  const std::vector<Point> u{{0, 0}, {30, 0}, {30, 20}, {20, 20}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
  const picture::PiecesOutcome outcome = picture::SplitIntoPieces(u, {{{0, 15}, {30, 15}}});
  ASSERT_TRUE(outcome.defined) << outcome.Note(checklib::Language::English);
  EXPECT_EQ(SortedAreas(outcome), (std::vector<long double>{50, 50, 400}));
  for (const picture::Piece& piece : outcome.pieces) {
    // Each label lies inside its own piece.
    const Point p = piece.labelAt;
    EXPECT_TRUE(p.x > 0 && p.x < 30 && p.y > 0 && p.y < 20 && !(p.x > 10 && p.x < 20 && p.y > 10));
  }
}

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
    EXPECT_FALSE(outcome.defined);
    EXPECT_EQ(outcome.Note(checklib::Language::English), c.note);
  }
}

}  // namespace
