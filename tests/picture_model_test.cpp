// What the picture learns from a check run in this process: the verdict caught on its way
// out, and from the verification's record which test decided, with the values it used.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <regex>

#include "checker/decision_record.h"
#include "checker/meeting_point.h"
#include "checker/verify_answer.h"
#include "harness/cp866_reference.h"
#include "harness/in_process_run.h"
#include "picture/capture_verdict.h"
#include "picture/collect_model.h"
#include "picture/strict_findings.h"
#include "picture/html_writer.h"
#include "picture/legend.h"
#include "picture/svg_writer.h"
#include "picture/words.h"
#include "casekit/temp_dir.h"

namespace {

using Deciding = checker::Failure;
using picture::VerdictKind;

picture::PictureModel Check(const std::string& input, const std::string& output) {
  static testing_support::TempDir work;
  testing_support::ResetRunState();
  const std::string in = work.Write("input.txt", input), out = work.Write("output.txt", output);
  return picture::CollectModel(picture::RunCheck(in.c_str(), out.c_str(), nullptr));
}

// CUTS_RULE for the checks that follow; null: unset.
void UseRule(const char* rule) {
#if defined(_WIN32)
  _putenv_s("CUTS_RULE", rule != nullptr ? rule : "");
#else
  if (rule != nullptr) setenv("CUTS_RULE", rule, 1);
  else unsetenv("CUTS_RULE");
#endif
}

const char* kSquare = "3 4 0 0 10 0 10 10 0 10";
const char* kRectangle = "3 4 0 -1 4 -1 4 1 0 1";

TEST(PictureModel, NamesTheTestThatDecidedWithItsValues) {
  struct Case {
    const char* what;
    const char* input;
    const char* output;
    VerdictKind verdict;
    const char* comment;
    Deciding deciding;
    int first, second;  // the end and cut, or the pair
    long double d1, d2;
    std::size_t cutsRead;
    int pairsTested;
  } const cases[] = {
      {"accepted", kSquare, "0 3 10 3 0 7 10 7", VerdictKind::Accepted, "", Deciding::Nothing, 0, 0, 0, 0, 2, 1},
      {"end off the polygon", kSquare, "0 5 5 5", VerdictKind::WrongAnswer, "Точка 2 Разреза 1 не лежит на многоугольнике",
       Deciding::EndOffPolygon, 2, 1, 0, 0, 1, 0},
      {"coinciding, reversed", kSquare, "0 5 10 5 10 5 0 5", VerdictKind::WrongAnswer, "Отрезки 1 и 2 совпадают",
       Deciding::Coinciding, 1, 2, 0, 0, 2, 1},
      {"a T meeting", kRectangle, "0 0 4 0 4 -1 4 1", VerdictKind::WrongAnswer, "Отрезки 1 и 2 пересекаются",
       Deciding::Crossing, 1, 2, 4, -4, 2, 1},
      // The first pair's crossing test passes; the record must not carry it to the pair that coincides.
      {"a later pair coincides", "4 4 0 0 10 0 10 10 0 10", "0 2 10 2 0 8 10 8 10 2 0 2", VerdictKind::WrongAnswer,
       "Отрезки 1 и 3 совпадают", Deciding::Coinciding, 1, 3, 0, 0, 3, 2},
      {"the third pair crosses", "4 4 0 0 10 0 10 10 0 10", "0 2 10 2 0 8 10 8 5 0 5 10", VerdictKind::WrongAnswer,
       "Отрезки 1 и 3 пересекаются", Deciding::Crossing, 1, 3, 20, -80, 3, 2},
      {"output ends inside cut 2", kSquare, "0 3 10 3 0 7", VerdictKind::PresentationError,
       "Неожиданный конец файла, ожидалось вещественное число", Deciding::Nothing, 0, 0, 0, 0, 2, 0},
      {"trailing output", kSquare, "0 3 10 3 0 7 10 7 x", VerdictKind::PresentationError,
       "Лишняя информация в выходном файле", Deciding::Nothing, 0, 0, 0, 0, 2, 1},
      {"a broken test", "3 4 0 0", "", VerdictKind::CheckerFailure, nullptr, Deciding::Nothing, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const picture::PictureModel model = Check(c.input, c.output);
    EXPECT_EQ(model.verdict, c.verdict);
    if (c.comment != nullptr) {
      EXPECT_EQ(testing_support::Cp866ToUtf8(model.comment), c.comment);
    }
    EXPECT_EQ(model.decision.kind, c.deciding);
    if (c.deciding == Deciding::EndOffPolygon) {
      EXPECT_EQ(model.decision.end, c.first);
      EXPECT_EQ(model.decision.cut, c.second);
    } else if (c.deciding != Deciding::Nothing) {
      EXPECT_EQ(model.decision.first, c.first);
      EXPECT_EQ(model.decision.second, c.second);
    }
    if (c.deciding == Deciding::Crossing) {
      EXPECT_EQ(model.decision.d1, c.d1);
      EXPECT_EQ(model.decision.d2, c.d2);
    }
    EXPECT_EQ(model.cuts.size(), c.cutsRead);
    EXPECT_EQ(model.pairsTested, c.pairsTested);
  }
}

TEST(PictureModel, TheVerdictIsThePolicysOwnAndNothingIsShown) {
  // The comment fills the library's 255 bytes; the console line would have cut its last
  // byte and its line end.
  const std::string token(240, 'x');
  testing::internal::CaptureStderr();
  const picture::PictureModel model = Check(kSquare, "0 3 " + token);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(model.verdict, VerdictKind::PresentationError);
  EXPECT_EQ(model.description, testing_support::Utf8ToCp866("PE Неверный формат вывода"));
  const std::string whole = testing_support::Utf8ToCp866("Вместо \"" + token + "\" ожидалось вещественное число");
  EXPECT_EQ(model.comment, whole.substr(0, 255));
}

TEST(PictureModel, KeepsTheEndsAsReadWithTheirEdges) {
  // The end at (15, 0) lies on edge 1's line beyond the edge; (0, 0) is on edges 1 and 4.
  const picture::PictureModel model = Check("2 4 0 0 10 0 10 10 0 10", "15 0 0 0");
  ASSERT_EQ(model.cuts.size(), 1u);
  EXPECT_EQ(model.cuts[0].ends[0].edge, 1);
  EXPECT_EQ(model.cuts[0].ends[0].point.x, checklib::ExtendedFromInt32(15));
  EXPECT_EQ(model.cuts[0].ends[1].edge, 4);
  EXPECT_EQ(model.cuts[0].ends[1].absCross, 0);
}

TEST(PictureModel, AFailingEndShowsItsNearestLine) {
  const picture::PictureModel model = Check(kSquare, "0 3 10 3 5 9 0 1");
  ASSERT_EQ(model.decision.kind, Deciding::EndOffPolygon);
  ASSERT_EQ(model.cuts.size(), 2u);
  EXPECT_EQ(model.cuts[1].endsRead, 1);
  EXPECT_EQ(model.cuts[1].ends[0].nearestEdge, 3);        // y = 10, one away
  EXPECT_EQ(model.cuts[1].ends[0].absCross, 10);          // twice the triangle (5, 9), (10, 10), (0, 10)
}

// Of several equally near edge lines the picture names the lowest-numbered one.
TEST(PictureModel, OfEquallyNearLinesTheFirstIsNamed) {
  // (12, 12) is 2 from the lines of edges 2 and 3, and 12 from those of edges 1 and 4.
  const picture::PictureModel model = Check(kSquare, "0 5 12 12");
  ASSERT_EQ(model.decision.kind, Deciding::EndOffPolygon);
  EXPECT_EQ(model.cuts[0].ends[1].nearestEdge, 2);
  EXPECT_EQ(model.cuts[0].ends[1].absCross, 20);
}

// Both cuts of the deciding pair are drawn as the fault, the earlier one too, and no other.
TEST(PictureModel, BothCutsOfTheDecidingPairAreTheFault) {
  const struct {
    const char* what;
    const char* input;
    const char* output;
    std::vector<int> faultCuts;
  } cases[] = {
      {"a T meeting", kRectangle, "0 0 4 0 4 -1 4 1", {1, 2}},
      {"the third pair crosses", "4 4 0 0 10 0 10 10 0 10", "0 2 10 2 0 8 10 8 5 0 5 10", {1, 3}},
      {"coinciding", kSquare, "0 5 10 5 10 5 0 5", {1, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string svg = picture::SvgElement(Check(c.input, c.output));
    const std::regex cutLabel("<text class=\"cut-label( fault)?\"[^>]*>c(\\d+)</text>");
    std::vector<int> faults;
    for (std::sregex_iterator it(svg.begin(), svg.end(), cutLabel), end; it != end; ++it)
      if ((*it)[1].matched) faults.push_back(std::stoi((*it)[2]));
    EXPECT_EQ(faults, c.faultCuts);
    const std::regex faultLine("<line class=\"cut fault\"");
    EXPECT_EQ(std::distance(std::sregex_iterator(svg.begin(), svg.end(), faultLine), std::sregex_iterator()),
              static_cast<long>(c.faultCuts.size()));
  }
}

// Under the strict rule the record names the failing test and what it failed on, and the
// drawing shows where.
TEST(PictureModel, TheStrictRulesFindings) {
  const char* kL = "2 6 0 0 10 0 10 4 4 4 4 10 0 10";
  const struct {
    const char* what;
    const char* input;
    const char* output;
    Deciding deciding;
    int cut, edge, vertex;
    const char* mark;  // the class of what is drawn, "" for nothing
  } cases[] = {
      {"an L whose cut leaves through the notch", kL, "10 2 2 10", Deciding::CrossesEdge, 1, 3, 0, "fault outside"},
      {"through the reflex corner", kL, "8 0 0 8", Deciding::TouchesVertex, 1, 0, 4, "fault touched"},
      {"across the U's gap", "2 8 0 0 10 0 10 10 7 10 7 3 3 3 3 10 0 10", "3 8 7 8", Deciding::Outside, 1, 0, 0,
       "fault outside"},
      {"along an edge", kSquare, "0 3 10 3 10 0 10 10", Deciding::AlongBoundary, 2, 2, 0, "fault middle"},
      {"without length", kSquare, "0 0 0 0", Deciding::NoLength, 1, 0, 0, "fault"},
      {"two cuts crossing", kSquare, "0 5 10 5 5 0 5 10", Deciding::Crossing, 0, 0, 0, "fault meeting"},
      {"accepted", kSquare, "0 3 10 3 0 7 10 7", Deciding::Nothing, 0, 0, 0, ""},
  };
  UseRule("strict");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const picture::PictureModel model = Check(c.input, c.output);
    EXPECT_TRUE(model.strict);
    EXPECT_EQ(model.decision.kind, c.deciding);
    if (checker::IsCutFailure(c.deciding)) {
      EXPECT_EQ(model.decision.cut, c.cut);
      EXPECT_EQ(model.decision.edge, c.edge);
      EXPECT_EQ(model.decision.vertex, c.vertex);
    }
    const std::string svg = picture::SvgElement(model);
    if (*c.mark != '\0') {
      EXPECT_NE(svg.find("class=\"" + std::string(c.mark) + "\""), std::string::npos);
    }
    // The classic crossing's marks belong to the one-sided test only.
    EXPECT_EQ(svg.find("fault across"), std::string::npos);
    if (c.deciding == Deciding::Nothing) {
      EXPECT_TRUE(model.piecesShown);
      // Each piece shows its area and its part of the polygon; the fair share is the legend's.
      EXPECT_NE(svg.find(">30 (30 %)<"), std::string::npos);
      EXPECT_NE(svg.find(">40 (40 %)<"), std::string::npos);
    }
  }
  UseRule(nullptr);
}

// The record keeps a pair smaller number first, whichever cut's end lies on the other: the
// report finds its deciding row by that order.
TEST(PictureModel, AnEndOnACutKeepsItsPairInOrder) {
  UseRule("strict");
  const picture::PictureModel model = Check(kSquare, "5 0 10 0.4 5.000002 0 5.000002 10");
  UseRule(nullptr);
  ASSERT_EQ(model.decision.kind, Deciding::EndOnCut);
  EXPECT_EQ(model.decision.end, 1);
  EXPECT_EQ(model.decision.cut, 2);
  EXPECT_EQ(model.decision.first, 1);
  EXPECT_EQ(model.decision.second, 2);
  // The legend names the cut the end lies on, not its own.
  std::string legend;
  for (const std::string& line : picture::LegendLines(model)) legend += testing_support::Cp866ToUtf8(line) + "\n";
  EXPECT_NE(legend.find("Конец 1 разреза 2 лежит на разрезе 1 между его концами"), std::string::npos) << legend;
  const std::string html = picture::HtmlReport(model);
  const std::size_t pairs = html.find("<table class=\"pairs\">");
  ASSERT_NE(pairs, std::string::npos);
  const std::string table = html.substr(pairs, html.find("</table>", pairs) - pairs);
  EXPECT_NE(table.find("<tr class=\"fault\"><td>1</td><td>2</td>"), std::string::npos) << table;
}

// An end on an edge's line beyond its vertices passes the classic test, so the classic
// explanation ("not below 1e-6") would contradict the value shown beside it.
TEST(PictureModel, TheStrictLegendSaysAnEndOnALineMissesTheEdge) {
  UseRule("strict");
  const picture::PictureModel beyond = Check(kSquare, "0 5 15 0");
  UseRule(nullptr);
  ASSERT_EQ(beyond.decision.kind, Deciding::EndOffPolygon);
  std::string legend;
  for (const std::string& line : picture::LegendLines(beyond)) legend += testing_support::Cp866ToUtf8(line) + "\n";
  EXPECT_NE(legend.find("но за вершинами стороны: ни на одной стороне"), std::string::npos) << legend;
  EXPECT_EQ(legend.find("не меньше 1e-6"), std::string::npos);
}

// The part of the cut outside the polygon, and where two cuts meet.
TEST(PictureModel, TheStrictRulesPlacesAreWhereTheyAre) {
  UseRule("strict");
  const picture::PictureModel notch = Check("2 6 0 0 10 0 10 4 4 4 4 10 0 10", "10 2 2 10");
  const std::vector<picture::DrawSegment> outside = picture::OutsideParts(notch, 1);
  ASSERT_EQ(outside.size(), 1u);
  EXPECT_NEAR(static_cast<double>(outside[0].from.x), 8, 1e-12);  // leaves through edge 3, y = 4
  EXPECT_NEAR(static_cast<double>(outside[0].to.x), 4, 1e-12);    // comes back through edge 4, x = 4
  const picture::PictureModel crossing = Check(kSquare, "0 5 10 5 2 0 2 10");
  const picture::DrawPoint meeting = crossing.decision.meeting;
  EXPECT_NEAR(static_cast<double>(meeting.x), 2, 1e-12);
  EXPECT_NEAR(static_cast<double>(meeting.y), 5, 1e-12);
  UseRule(nullptr);
}

TEST(PictureModel, PiecesOnlyForAnAcceptedAnswer) {
  const picture::PictureModel accepted = Check(kSquare, "0 3 10 3 0 7 10 7");
  EXPECT_TRUE(accepted.piecesShown);
  EXPECT_EQ(accepted.pieces.size(), 3u);
  EXPECT_NEAR(static_cast<double>(accepted.share), 100.0 / 3, 1e-12);
  EXPECT_FALSE(Check(kSquare, "0 3 10 3 0 7 10 7 x").piecesShown);
}

}  // namespace

namespace {

int Count(const std::string& text, const std::string& pattern) {
  const std::regex expression(pattern);
  return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), expression), std::sregex_iterator()));
}

// The process's open descriptors (Windows: its handles are not counted here).
int OpenDescriptors() {
  int count = 0;
#if !defined(_WIN32)
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
#endif
  return count;
}

bool Inside(const std::vector<picture::DrawPoint>& ring, picture::DrawPoint p) {
  bool inside = false;
  for (std::size_t k = 0; k < ring.size(); ++k) {
    const picture::DrawPoint u = ring[k], v = ring[(k + 1) % ring.size()];
    if ((u.y > p.y) != (v.y > p.y) && p.x < u.x + (p.y - u.y) * (v.x - u.x) / (v.y - u.y)) inside = !inside;
  }
  return inside;
}

// Each in-process check starts from the start-up state, whatever the one before it left.
TEST(PictureRun, EachCheckStartsFromTheStartUpState) {
  // An end on no edge after a good answer: the earlier record must not make it pass.
  EXPECT_EQ(Check("2 4 0 0 10 0 10 10 0 10", "0 5 10 5").verdict, VerdictKind::Accepted);
  const picture::PictureModel off = Check("2 4 0 0 10 0 10 10 0 10", "0 5 12 5");
  EXPECT_EQ(off.verdict, VerdictKind::WrongAnswer);
  EXPECT_EQ(off.decision.kind, Deciding::EndOffPolygon);
  // A checker failure ends with its streams open; the next check closes them.
  const int before = OpenDescriptors();
  for (int run = 0; run < 100; ++run) ASSERT_EQ(Check("3 4 0 0", "").verdict, VerdictKind::CheckerFailure);
  EXPECT_EQ(OpenDescriptors(), before);
  // A run's language is its own: the next one speaks as nothing chose.
  static testing_support::TempDir work;
  const std::string in = work.Write("in.txt", kSquare), out = work.Write("out.txt", "0 5 10 5 5 0 5 10");
  const picture::CheckSeen english = picture::RunCheck(in.c_str(), out.c_str(), nullptr, {"lang=en"});
  EXPECT_EQ(english.language, checklib::Language::English);
  EXPECT_EQ(english.verdict.comment, "Cuts 1 and 2 cross");
  const picture::PictureModel next = Check(kSquare, "0 5 10 5 5 0 5 10");
  EXPECT_EQ(next.language, checklib::Language::Russian);
  EXPECT_EQ(next.description, testing_support::Utf8ToCp866("WA Неверный ответ"));
}

// A U whose strict cuts leave three pieces, one of them not convex: each is labelled, inside
// itself, with its area and its part of the polygon.
TEST(PictureModel, EveryPieceOfAConcaveSplitIsLabelledInsideItself) {
  UseRule("strict");
  const picture::PictureModel u = Check("3 8 0 0 30 0 30 20 20 20 20 10 10 10 10 20 0 20", "0 15 10 15 25 20 25 0");
  UseRule(nullptr);
  ASSERT_EQ(u.verdict, VerdictKind::Accepted);
  ASSERT_EQ(u.pieces.size(), 3u);
  for (const picture::Piece& piece : u.pieces) EXPECT_TRUE(Inside(piece.outline, piece.labelAt));
  const std::string svg = picture::SvgElement(u);
  EXPECT_EQ(Count(svg, "class=\"piece-label\""), 3);
  for (const char* label : {">50 (10 %)<", ">100 (20 %)<", ">350 (70 %)<"}) EXPECT_NE(svg.find(label), std::string::npos) << label;
  // The fair share is stated once, in the legend, not beside a piece's area.
  EXPECT_EQ(Count(svg, "166\\.667"), 1);
}

// The classic rule does not count pieces: an accepted answer of another count says so.
TEST(PictureModel, AClassicAnswerOfAnotherPieceCountSaysSo) {
  const picture::PictureModel along = Check(kSquare, "0 0 10 0 0 10 10 10");
  ASSERT_EQ(along.verdict, VerdictKind::Accepted);
  EXPECT_NE(picture::SvgElement(along).find("Принято, хотя разрезы дают 1 часть, K = 3: классическое правило не считает части"),
            std::string::npos);
  EXPECT_EQ(picture::PieceCount(checklib::Language::English, 1), "1 piece");
  EXPECT_EQ(picture::PieceCount(checklib::Language::English, 21), "21 pieces");
  const struct {
    long long count;
    const char* russian;
  } forms[] = {{1, "1 часть"},     {2, "2 части"},      {5, "5 частей"},     {11, "11 частей"},
                {12, "12 частей"}, {13, "13 частей"},   {14, "14 частей"},   {21, "21 часть"},
                {24, "24 части"},  {111, "111 частей"}, {114, "114 частей"}, {104, "104 части"}};
  for (const auto& form : forms)
    EXPECT_EQ(picture::PieceCount(checklib::Language::Russian, form.count), testing_support::Utf8ToCp866(std::string_view(form.russian)));
  const picture::PictureModel accepted = Check(kSquare, "0 3 10 3 0 7 10 7");
  EXPECT_EQ(picture::SvgElement(accepted).find("Принято, хотя"), std::string::npos);
}

// What a person sees that once changed unnoticed: which cut of a coinciding pair is dashed,
// the title's line breaks, the nearest line drawn once, one failing end in the report, and
// only the pairs the checker tested.
TEST(PictureModel, TheMarksShowWhatTheCheckerDid) {
  const std::string coinciding = picture::SvgElement(Check(kSquare, "0 3 10 3 0 3 10 3"));
  EXPECT_EQ(Count(coinciding, "<line class=\"cut fault\" data-cut=\"2\"[^>]*stroke-dasharray"), 1);
  EXPECT_EQ(Count(coinciding, "<line class=\"cut fault\" data-cut=\"1\"[^>]*stroke-dasharray"), 0);

  picture::PictureModel wrapped;
  wrapped.description = "WA";
  wrapped.comment = std::string(60, 'a') + " " + std::string(30, 'b') + " " + std::string(10, 'c');
  const std::vector<std::string> lines = picture::TitleLines(wrapped);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], std::string(60, 'a'));
  EXPECT_EQ(lines[2], std::string(30, 'b') + " " + std::string(10, 'c'));

  const picture::PictureModel off = Check(kSquare, "0 5 12 12");
  ASSERT_EQ(off.decision.kind, Deciding::EndOffPolygon);
  const std::string svg = picture::SvgElement(off);
  EXPECT_EQ(Count(svg, "class=\"nearest\""), 1);
  EXPECT_EQ(Count(svg, "class=\"edge-line\""), 3);
  const std::string html = picture::HtmlReport(off);
  EXPECT_EQ(Count(html, "<tr class=\"fault\">"), 1);
  EXPECT_NE(html.find("<tr class=\"fault\"><td>1</td><td>2</td>"), std::string::npos);

  // Three cuts, the first pair crossing: the one pair tested is the one listed.
  const picture::PictureModel crossing = Check("4 4 0 0 10 0 10 10 0 10", "0 5 10 5 5 0 5 10 0 1 10 1");
  ASSERT_EQ(crossing.pairsTested, 1);
  const std::string report = picture::HtmlReport(crossing);
  const std::size_t pairs = report.find("<table class=\"pairs\">");
  ASSERT_NE(pairs, std::string::npos);
  const std::string table = report.substr(pairs, report.find("</table>", pairs) - pairs);
  EXPECT_EQ(Count(table, "<tr"), 2);  // the heading and the one pair
}

// Where the checker found a strict fault is its own record's: the crossing point, the middle
// of a cut running outside, where a cut crosses an edge.
TEST(PictureModel, TheCheckerRecordsWhereItFoundTheFault) {
  UseRule("strict");
  const struct {
    const char* what;
    const char* input;
    const char* output;
    double x, y;
  } cases[] = {
      {"two cuts crossing", kSquare, "0 5 10 5 2 0 2 10", 2, 5},
      {"across the U's gap", "2 8 0 0 10 0 10 10 7 10 7 3 3 3 3 10 0 10", "3 8 7 8", 5, 8},
      {"an L's cut through the notch", "2 6 0 0 10 0 10 4 4 4 4 10 0 10", "10 2 2 10", 8, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const picture::PictureModel model = Check(c.input, c.output);
    ASSERT_EQ(model.verdict, VerdictKind::WrongAnswer);
    EXPECT_NEAR(static_cast<double>(model.decision.meeting.x), c.x, 1e-12);
    EXPECT_NEAR(static_cast<double>(model.decision.meeting.y), c.y, 1e-12);
  }
  UseRule(nullptr);
}

// Two cuts on one line that share more than an end are marked in the middle of what they
// share, whichever way each runs and however far past the other it reaches.
TEST(PictureModel, OverlappingCutsAreMarkedInTheMiddleOfTheirCommonPart) {
  using geometry::Point;
  const auto at = [](int x, int y) { return Point{checklib::ExtendedFromInt32(x), checklib::ExtendedFromInt32(y)}; };
  const struct {
    Point a, b, c, d;
    int x;
  } cases[] = {
      {at(0, 0), at(10, 0), at(4, 0), at(14, 0), 7},  {at(0, 0), at(10, 0), at(14, 0), at(4, 0), 7},
      {at(0, 0), at(10, 0), at(-4, 0), at(6, 0), 3},  {at(10, 0), at(0, 0), at(-4, 0), at(6, 0), 3},
      {at(0, 0), at(10, 0), at(2, 0), at(6, 0), 4},   {at(0, 0), at(10, 0), at(-5, 0), at(15, 0), 5},
  };
  for (const auto& c : cases) {
    const Point middle = checker::MiddleOfCommonPart(c.a, c.b, c.c, c.d);
    EXPECT_EQ(checklib::ToLongDouble(middle.x), c.x);
    EXPECT_EQ(checklib::ToLongDouble(middle.y), 0);
  }
}

}  // namespace
