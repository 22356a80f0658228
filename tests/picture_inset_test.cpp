// A fault too small to see at the drawing's scale is shown magnified, and only then: the
// picture tool run as a jury member runs it, its inset read from the marks it carries; and
// what the report shows that a drawing does not need.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "harness/child_run.h"
#include "casekit/temp_dir.h"

namespace {

using testing_support::ReadFileBytes;
using testing_support::RunProgram;

constexpr const char* kSquare = "3 4 0 0 10 0 10 10 0 10";

struct Drawn {
  std::string markup;
  bool inset = false;
  std::string kind, x, y, magnification;
  double distance = 0, shown = 0;
};

std::string Mark(const std::string& tag, const std::string& name) {
  std::smatch match;
  return std::regex_search(tag, match, std::regex(" " + name + "=\"([^\"]*)\"")) ? std::string(match[1]) : "(missing)";
}

Drawn Draw(const char* input, const char* output, const char* picture, const char* rule = "classic",
           const char* language = "en") {
  testing_support::TempDir work;
  work.Write("input.txt", input);
  work.Write("output.txt", output);
  testing_support::ChildOptions options({"picture", "input.txt", "output.txt", picture}, work.path());
  options.environment.push_back(std::string("CUTS_RULE=") + rule);
  options.environment.push_back(std::string("CHECKLIB_LANG=") + language);
  const auto outcome = RunProgram(PICTURE_BINARY, options);
  EXPECT_EQ(outcome.exitCode, 0) << outcome.console;
  Drawn drawn;
  drawn.markup = ReadFileBytes(work.File(picture));
  std::smatch match;
  if (std::regex_search(drawn.markup, match, std::regex("<g class=\"inset\"[^>]*>"))) {
    const std::string tag = match[0];
    drawn.inset = true;
    drawn.kind = Mark(tag, "data-inset");
    drawn.x = Mark(tag, "data-x");
    drawn.y = Mark(tag, "data-y");
    drawn.magnification = Mark(tag, "data-magnification");
    drawn.distance = std::strtod(Mark(tag, "data-distance").c_str(), nullptr);
    drawn.shown = std::strtod(Mark(tag, "data-distance-shown").c_str(), nullptr);
  }
  return drawn;
}

// Each tiny fault is magnified around its deciding point until its distance is some tens of
// screen units, where on the drawing it is below a few; each visible one is left as it is.
TEST(PictureInset, MagnifiesAFaultTooSmallToSeeAndNoOther) {
  const struct {
    const char* what;
    const char* input;
    const char* output;
    const char* rule;
    const char* kind;  // nullptr: no inset
    const char* x;
    const char* y;
    double distance;
  } cases[] = {
      {"an end 1e-7 off the edge's line", "2 4 0 0 10 0 10 10 0 10", "5 0.0000001 0 10", "classic", "end", "5",
       "9.99999999999999999985e-08", 1e-7},
      {"an end 0.05 off it: three screen units", "2 4 0 0 10 0 10 10 0 10", "5 -0.05 0 10", "classic", "end", "5",
       "-0.0500000000000000000007", 0.05},
      {"an end 0.1 off it: six screen units, seen", "2 4 0 0 10 0 10 10 0 10", "5 -0.1 0 10", "classic", nullptr, "", "", 0},
      {"an end inside the square", "2 4 0 0 10 0 10 10 0 10", "5 3 0 10", "classic", nullptr, "", "", 0},
      {"strict: an end on the edge's line just beyond its vertex", "2 4 0 0 10 0 10 10 0 10", "10.0001 0 0 10", "strict",
       "end", "10.0001000000000000003", "0", 1e-4},
      {"strict: an end far beyond it", "2 4 0 0 10 0 10 10 0 10", "15 0 15 10", "strict", nullptr, "", "", 0},
      {"a cut whose near end lies 2e-4 across the other's line", kSquare, "0 5 10 5 0 5.0002 10 4.9", "classic", "crossing",
       "0", "5.00020000000000000009", 2e-4},
      {"strict: cuts crossing at a hair's angle, the earlier cut's end nearest the other's line", kSquare,
       "0 5 10 5 0 5.0002 10 4.9998", "strict", "crossing", "0", "5", 2e-4},
      {"cuts plainly crossing", kSquare, "0 5 10 5 5 0 5 10", "classic", nullptr, "", "", 0},
      {"coinciding cuts with ends 9e-7 apart", kSquare, "0 3 10 3 0 3.0000009 10 2.9999991", "classic", "coinciding", "0",
       "3", 9e-7},
      {"coinciding cuts, the later one reversed", kSquare, "0 3 10 3 10 2.9999991 0 3.0000009", "classic", "coinciding",
       "0", "3", 9e-7},
      {"coinciding cuts with the very same ends", kSquare, "0 3 10 3 0 3 10 3", "classic", nullptr, "", "", 0},
      {"an accepted answer", kSquare, "0 3 10 3 0 6 10 6", "classic", nullptr, "", "", 0},
  };
  for (const auto& c : cases) {
    for (const char* picture : {"p.svg", "p.html"}) {
      SCOPED_TRACE(std::string(c.what) + ", " + picture);
      const Drawn drawn = Draw(c.input, c.output, picture, c.rule);
      ASSERT_EQ(drawn.inset, c.kind != nullptr);
      EXPECT_EQ(drawn.markup.find("class=\"inset-mark\"") != std::string::npos, c.kind != nullptr);
      if (c.kind == nullptr) continue;
      EXPECT_EQ(drawn.kind, c.kind);
      EXPECT_EQ(drawn.x, c.x);
      EXPECT_EQ(drawn.y, c.y);
      EXPECT_NEAR(drawn.distance, c.distance, c.distance * 1e-5);
      // Seen at last, and too small to see before.
      EXPECT_GE(drawn.shown, 20);
      EXPECT_LE(drawn.shown, 60);
      const double magnification = std::strtod(drawn.magnification.c_str(), nullptr);
      EXPECT_LT(drawn.shown / magnification, 4);
      EXPECT_TRUE(std::regex_match(drawn.magnification, std::regex("[125]0+"))) << drawn.magnification;
    }
  }
}

// The scale is written above the inset in the picture's language, every digit of it.
TEST(PictureInset, WritesItsScaleInThePicturesLanguage) {
  const char* input = "2 4 0 0 10 0 10 10 0 10";
  const Drawn english = Draw(input, "5 0.0000001 0 10", "p.svg", "classic", "en");
  EXPECT_EQ(english.magnification, "10000000");
  EXPECT_NE(english.markup.find(">The square, magnified</text>"), std::string::npos);
  EXPECT_NE(english.markup.find(">10000000 times</text>"), std::string::npos);
  const Drawn russian = Draw(input, "5 0.0000001 0 10", "p.svg", "classic", "ru");
  EXPECT_NE(russian.markup.find(">Квадрат, увеличенный</text>"), std::string::npos);
  EXPECT_NE(russian.markup.find(">в 10000000 раз</text>"), std::string::npos);
  EXPECT_EQ(russian.markup.find("magnified"), std::string::npos);
}

// A drawing looks for the nearest edge of the failing end alone; the report's table names it
// for every end read, those that an edge's line holds too.
TEST(PictureReport, NamesTheNearestEdgeOfEveryEnd) {
  const Drawn report = Draw("2 4 0 0 10 0 10 10 0 10", "0 3 10 3", "p.html");
  EXPECT_NE(report.markup.find("<tr><td>1</td><td>1</td><td>0</td><td>3</td><td>4</td><td>0</td><td>4</td></tr>"),
            std::string::npos);
  EXPECT_NE(report.markup.find("<tr><td>1</td><td>2</td><td>10</td><td>3</td><td>2</td><td>0</td><td>2</td></tr>"),
            std::string::npos);
}

}  // namespace
