// The strict rule against the classic one, end to end: the built checkers run as a judge
// runs them, each answer in the order written and with its cuts reversed, under both rules;
// then how a run chooses its rule (CUTS_RULE, the Kattis-format rule= flag, the fixed-rule
// executables).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "harness/child_run.h"
#include "casekit/temp_dir.h"

namespace {

using testing_support::ChildOptions;
using testing_support::ChildOutcome;
using testing_support::Cp866;

testing_support::TempDir& Work() {
  static testing_support::TempDir work;
  return work;
}

// The native console line of an accepted ("") or rejected answer.
std::string ConsoleLine(const std::string& comment) {
  return Cp866(comment.empty() ? std::string("ok  \r\n") : "WA Неверный ответ " + comment + " \r\n");
}

ChildOutcome RunNative(const char* binary, const std::string& input, const std::string& output,
                       std::vector<std::string> environment) {
  ChildOptions options({"checker", Work().Write("input.txt", input), Work().Write("output.txt", output),
                        Work().Write("answer.txt", "")});
  options.environment.insert(options.environment.end(), environment.begin(), environment.end());
  return testing_support::RunProgram(binary, options);
}

std::string Joined(const std::vector<std::string>& cuts) {
  std::string text;
  for (const std::string& cut : cuts) text += cut + "\n";
  return text;
}

const char* kSquare = "2 4 0 0 10 0 10 10 0 10";
const char* kSquare3 = "3 4 0 0 10 0 10 10 0 10";
const char* kL = "2 6 0 0 10 0 10 4 4 4 4 10 0 10";  // the notch's corner, vertex 4, is reflex
const char* kU = "3 8 0 0 10 0 10 10 7 10 7 3 3 3 3 10 0 10";
const char* kU2 = "2 8 0 0 10 0 10 10 7 10 7 3 3 3 3 10 0 10";

struct RuleCase {
  const char* what;
  const char* input;
  std::vector<std::string> cuts;
  // The comments, "" for accepted: classic in the order written and reversed, then strict.
  const char* classic;
  const char* classicReversed;
  const char* strict;
  const char* strictReversed;
};

const RuleCase kRuleCases[] = {
    {"a triangle the cut misses, both ends on edge lines", "2 3 0 0 1 0 0 1", {"20 0 0 5"}, "", "",
     "Точка 1 Разреза 1 не лежит на границе многоугольника", "Точка 1 Разреза 1 не лежит на границе многоугольника"},
    {"a cut beside the square, both ends on edge lines", kSquare, {"15 0 15 10"}, "", "",
     "Точка 1 Разреза 1 не лежит на границе многоугольника", "Точка 1 Разреза 1 не лежит на границе многоугольника"},
    {"an L whose cut leaves through the notch", kL, {"10 2 2 10"}, "", "", "Разрез 1 пересекает сторону 3",
     "Разрез 1 пересекает сторону 3"},
    {"a U with one cut in each arm", kU, {"0 5 3 5", "7 4 10 6"}, "Отрезки 1 и 2 пересекаются", "", "", ""},
    {"a cut through the L's reflex corner", kL, {"8 0 0 8"}, "", "", "Разрез 1 проходит через вершину 4",
     "Разрез 1 проходит через вершину 4"},
    {"a cut across the U's gap, outside", kU2, {"3 8 7 8"}, "", "", "Разрез 1 проходит вне многоугольника",
     "Разрез 1 проходит вне многоугольника"},
    {"a cut along an edge", kSquare, {"0 0 10 0"}, "", "", "Разрез 1 проходит по стороне 1", "Разрез 1 проходит по стороне 1"},
    {"a cut without length", kSquare, {"0 0 0 0"}, "", "", "Разрез 1 имеет нулевую длину", "Разрез 1 имеет нулевую длину"},
    {"a T: the second cut runs along the edge the first ends on", "3 4 0 -1 4 -1 4 1 0 1", {"0 0 4 0", "4 -1 4 1"},
     "Отрезки 1 и 2 пересекаются", "", "Разрез 2 проходит по стороне 2", "Разрез 1 проходит по стороне 2"},
    {"collinear cuts overlapping along an edge", kSquare3, {"0 0 5 0", "3 0 10 0"}, "", "",
     "Разрез 1 проходит по стороне 1", "Разрез 1 проходит по стороне 1"},
    // On the segment: an end beyond a vertex along its edge by just less than the tolerance is
    // the vertex itself; by just more it is off the boundary.
    {"an end beyond a vertex by just less than the tolerance", kSquare, {"10.0000009 0 0 10"}, "", "", "", ""},
    {"an end beyond a vertex by just more than the tolerance", kSquare, {"10.0000011 0 0 10"}, "", "",
     "Точка 1 Разреза 1 не лежит на границе многоугольника", "Точка 1 Разреза 1 не лежит на границе многоугольника"},
    {"an end below a vertex by just less than the tolerance", kSquare, {"0 -0.0000009 10 10"}, "", "", "", ""},
    {"an end below a vertex by just more than the tolerance", kSquare, {"0 -0.0000011 10 10"}, "", "",
     "Точка 1 Разреза 1 не лежит на границе многоугольника", "Точка 1 Разреза 1 не лежит на границе многоугольника"},
    // End 2 is vertex 1 by the tolerance, yet just below edge 1's line: the cut's ends read
    // as lying on both sides of edge 1, a crossing that only the end on the edge excuses.
    {"a cut whose second end lies on an edge it seems to cross", kSquare, {"10 10 0.0000005 -0.0000009"},
     "Точка 2 Разреза 1 не лежит на многоугольнике", "Точка 2 Разреза 1 не лежит на многоугольнике", "", ""},
    // Cut 2 starts on cut 1 within the tolerance and ends at cut 1's end. Cut 2's ends lie in
    // the band of cut 1's line, cut 1's first end is just outside the band of cut 2's line:
    // the overlap is found in one direction only, in either order of the two.
    {"cuts on one line by one of them only", kSquare3, {"5 0 10 0.001", "5.0009999 0 10 0.00100015"}, "", "",
     "Отрезки 1 и 2 перекрываются", "Отрезки 1 и 2 перекрываются"},
    {"an end of one cut on the other within the tolerance", kSquare3, {"5 0 10 0.4", "5.000002 0 5.000002 10"},
     "Отрезки 1 и 2 пересекаются", "Отрезки 1 и 2 пересекаются",
     "Точка 1 Разреза 2 лежит на Разрезе 1", "Точка 1 Разреза 1 лежит на Разрезе 2"},
    // The later cut's second end lies on the earlier cut within the tolerance: that end is named.
    {"the second end of one cut on the other within the tolerance", kSquare3, {"1 0 10 0.5", "0 5 1.0000015 0"},
     "Отрезки 1 и 2 пересекаются", "Отрезки 1 и 2 пересекаются",
     "Точка 2 Разреза 2 лежит на Разрезе 1", "Точка 2 Разреза 1 лежит на Разрезе 2"},
    // The middle of a cut across vertex 1 is the vertex, on edges 1 and 4: the last is named.
    {"a cut whose middle lies on two edges", kSquare, {"-0.0000008 0 0.0000008 0"}, "", "", "Разрез 1 проходит по стороне 4",
     "Разрез 1 проходит по стороне 4"},
};

TEST(StrictRule, JudgesWhereTheRulesDifferInEitherOrder) {
  for (const RuleCase& c : kRuleCases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> reversed = c.cuts;
    std::reverse(reversed.begin(), reversed.end());
    const struct {
      const char* binary;
      const char* rule;
      const std::vector<std::string>& cuts;
      const char* comment;
    } runs[] = {
        {CHECKER_BINARY, "CUTS_RULE=classic", c.cuts, c.classic},
        {CHECKER_BINARY, "CUTS_RULE=classic", reversed, c.classicReversed},
        {CHECKER_BINARY, "CUTS_RULE=strict", c.cuts, c.strict},
        {CHECKER_BINARY, "CUTS_RULE=strict", reversed, c.strictReversed},
        {CHECKER_STRICT, "CUTS_RULE=classic", c.cuts, c.strict},  // fixed: the environment changes nothing
        {CHECKER_BINARY, "CUTS_RULE=", reversed, c.classicReversed},
    };
    for (const auto& run : runs) {
      SCOPED_TRACE(std::string(run.rule) + " " + Joined(run.cuts));
      const ChildOutcome outcome = RunNative(run.binary, c.input, Joined(run.cuts), {run.rule});
      EXPECT_EQ(outcome.exitCode, *run.comment == '\0' ? 0 : 1);
      EXPECT_EQ(outcome.console, ConsoleLine(run.comment));
    }
  }
}

TEST(StrictRule, AnUnknownRuleInTheEnvironmentIsTheCheckersFailure) {
  const struct {
    std::string setting;
    const char* language;
    const char* console;
  } cases[] = {
      {"CUTS_RULE=Strict", "", "ОШИБКА Недопустимое значение CUTS_RULE=Strict (ожидалось strict, classic или пусто) \r\n"},
      {"CUTS_RULE=strict ", "", "ОШИБКА Недопустимое значение CUTS_RULE=strict  (ожидалось strict, classic или пусто) \r\n"},
      {"CUTS_RULE=" + std::string(100, 's'), "", "ОШИБКА Слишком длинное значение CUTS_RULE \r\n"},
      {"CUTS_RULE=Strict", "CHECKLIB_LANG=en", "ERROR Invalid value CUTS_RULE=Strict (expected strict, classic or empty) \r\n"},
      {"CUTS_RULE=" + std::string(100, 's'), "CHECKLIB_LANG=en", "ERROR Too long a value of CUTS_RULE \r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting + " " + c.language);
    std::vector<std::string> environment = {c.setting};
    if (*c.language != '\0') environment.push_back(c.language);
    const ChildOutcome outcome = RunNative(CHECKER_BINARY, kSquare, "0 5 10 5", environment);
    EXPECT_EQ(outcome.exitCode, 5);
    EXPECT_EQ(outcome.console, Cp866(c.console));
  }
}

// A Kattis-format run: the flags behind the feedback folder, the output on standard input.
struct KattisOutcome {
  int exitCode;
  std::string message;
};

KattisOutcome RunKattis(const char* binary, const std::string& output, std::vector<std::string> flags,
                        const std::string& environment) {
  static int run = 0;
  const std::string folder = Work().File("feedback-" + std::to_string(++run)) + "/";
  std::filesystem::create_directory(folder);
  ChildOptions options({"checker-kattis", Work().Write("input.txt", kSquare), Work().Write("answer.txt", ""), folder});
  options.commandLine.insert(options.commandLine.end(), flags.begin(), flags.end());
  options.standardInput = Work().Write("output.txt", output);
  if (!environment.empty()) options.environment.push_back(environment);
  const ChildOutcome outcome = testing_support::RunProgram(binary, options);
  return {outcome.exitCode, testing_support::ReadFileBytes(folder + "judgemessage.txt")};
}

TEST(StrictRule, AKattisFlagChoosesTheRuleAndWinsOverTheEnvironment) {
  // Beside the square: accepted by the classic rule, rejected by the strict one.
  const std::string beside = "15 0 15 10\n";
  const std::string strictComment = "WA Неверный ответ Точка 1 Разреза 1 не лежит на границе многоугольника";
  const std::string strictCommentEn = "WA Wrong answer Point 1 of cut 1 is not on the polygon's boundary";
  const struct {
    const char* what;
    const char* binary;
    std::vector<std::string> flags;
    const char* environment;
    int exitCode;
    std::string message;
  } cases[] = {
      {"nothing chooses", CHECKER_KATTIS, {}, "", 42, "ok"},
      {"the flag", CHECKER_KATTIS, {"rule=strict"}, "", 43, strictComment},
      {"the flag among others", CHECKER_KATTIS, {"float_tolerance", "1e-6", "rule=strict", "case_sensitive"}, "", 43,
       strictComment},
      {"the flag over the environment", CHECKER_KATTIS, {"rule=strict"}, "CUTS_RULE=classic", 43, strictComment},
      {"the classic flag over the environment", CHECKER_KATTIS, {"rule=classic"}, "CUTS_RULE=strict", 42, "ok"},
      {"the environment without a flag", CHECKER_KATTIS, {"case_sensitive"}, "CUTS_RULE=strict", 43, strictComment},
      {"a flag naming no rule", CHECKER_KATTIS, {"rule=exact"}, "CUTS_RULE=strict", 1,
       "ОШИБКА Недопустимый флаг rule=exact (ожидалось rule=strict или rule=classic)"},
      // Every rule= must name a rule: a bad one is a judge error wherever it stands, and of
      // good ones the last wins.
      {"the last of two flags", CHECKER_KATTIS, {"rule=strict", "rule=classic"}, "", 42, "ok"},
      {"a bad flag before a good one", CHECKER_KATTIS, {"rule=exact", "rule=strict"}, "", 1,
       "ОШИБКА Недопустимый флаг rule=exact (ожидалось rule=strict или rule=classic)"},
      {"a bad flag after a good one", CHECKER_KATTIS, {"rule=strict", "rule="}, "", 1,
       "ОШИБКА Недопустимый флаг rule= (ожидалось rule=strict или rule=classic)"},
      {"the fixed executable ignores the flag", CHECKER_KATTIS_STRICT, {"rule=classic"}, "", 43, strictComment},
      {"the flag, in English by the flag", CHECKER_KATTIS, {"rule=strict", "lang=en"}, "", 43, strictCommentEn},
      {"the environment, in English by the environment", CHECKER_KATTIS, {}, "CHECKLIB_LANG=en", 42, "ok"},
      {"a flag naming no rule, in English", CHECKER_KATTIS, {"lang=en", "rule=exact"}, "", 1,
       "ERROR Invalid flag rule=exact (expected rule=strict or rule=classic)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const KattisOutcome outcome = RunKattis(c.binary, beside, c.flags, c.environment);
    EXPECT_EQ(outcome.exitCode, c.exitCode);
    EXPECT_EQ(outcome.message, c.message + "\n");
  }
}

TEST(StrictRule, EveryFixedRuleExecutableJudgesByTheStrictRule) {
  // The triangle the cut misses: accepted by the classic rule, rejected by the strict one.
  const std::string input = Work().Write("input.txt", "2 3 0 0 1 0 0 1");
  const std::string output = Work().Write("output.txt", "20 0 0 5");
  const std::string answer = Work().Write("answer.txt", "");
  const struct {
    const char* binary;
    std::vector<std::string> arguments;
    int exitCode;
  } cases[] = {
      {CHECKER_CMS_STRICT, {input, answer, output}, 0},
      {CHECKER_EJUDGE_STRICT, {input, output, answer}, 5},
      {CHECKER_BOCA_STRICT, {output, answer, input}, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.binary);
    ChildOptions options({"checker"});
    options.commandLine.insert(options.commandLine.end(), c.arguments.begin(), c.arguments.end());
    options.environment.push_back("CUTS_RULE=classic");
    const ChildOutcome outcome = testing_support::RunProgram(c.binary, options);
    EXPECT_EQ(outcome.exitCode, c.exitCode);
    EXPECT_NE((outcome.console + outcome.standardOutput).find("Точка 1 Разреза 1 не лежит на границе многоугольника"),
              std::string::npos)
        << outcome.console << outcome.standardOutput;
  }
}

}  // namespace
