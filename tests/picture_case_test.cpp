// The picture tools end to end over every checker case under cases/: each picture parses as
// XML, and its marks tell the checker's own verdict (the case's expected console line or
// result file), its comment in UTF-8, and a fault exactly when the answer is wrong. Cases
// whose verdict comes from the checker's own command line (the usage text, an unwritable
// result file) have no picture of their own and are left out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>

#include "harness/child_run.h"
#include "harness/cp866_reference.h"
#include "casekit/case_folders.h"
#include "casekit/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFileBytes;
using testing_support::RunProgram;

struct Verdict {
  std::string mark;
  std::string comment;  // UTF-8
};

// The description (UTF-8, as expected/ holds it) → data-verdict.
const std::pair<std::string, std::string> kMarks[] = {
    {"WA Неверный ответ", "wrong-answer"},
    {"PE Неверный формат вывода", "presentation-error"},
    {"ОШИБКА", "checker-failure"},
    {"ok", "ok"},
};

Verdict FromLine(std::string description, std::string comment) {
  for (const auto& [text, mark] : kMarks)
    if (description == text) return {mark, comment};
  return {"unknown: " + description, comment};
}

// The checker's verdict from expected/: the result file when there is one, else the
// console line "<description> <comment> \r\n".
Verdict ExpectedVerdict(const fs::path& expected) {
  if (fs::exists(expected / "result")) {
    std::istringstream lines(ReadFileBytes((expected / "result").string()));
    std::string number, description, comment;
    std::getline(lines, number);
    std::getline(lines, description);
    std::getline(lines, comment);
    const auto value = [](const std::string& line) {
      std::string v = line.substr(line.find(" = ") + 3);
      if (!v.empty() && v.back() == '\r') v.pop_back();
      return v;
    };
    return FromLine(value(description), value(comment));
  }
  std::string line = ReadFileBytes((expected / "console").string());
  if (line.ends_with(" \r\n")) line.resize(line.size() - 3);
  for (const auto& [text, mark] : kMarks)
    if (line.starts_with(text)) return {mark, line.size() > text.size() ? line.substr(text.size() + 1) : ""};
  return {"unknown: " + line, ""};
}

std::string Unescape(std::string text) {
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, character] : entities)
    for (std::size_t at; (at = text.find(entity)) != std::string::npos;) text.replace(at, std::strlen(entity), character);
  return text;
}

std::string Attribute(const std::string& svg, const std::string& name) {
  std::smatch match;
  const std::regex pattern("<svg [^>]*" + name + "=\"([^\"]*)\"");
  return std::regex_search(svg, match, pattern) ? Unescape(match[1]) : "(missing)";
}

bool HasFault(const std::string& markup) {
  return std::regex_search(markup, std::regex("class=\"(?:[^\"]* )?fault(?: [^\"]*)?\""));
}

// Configure finds xmllint where the host has it and this build can run it; a test that
// parses pictures skips, saying why, where it cannot.
#define SKIP_WITHOUT_XMLLINT() \
  if (std::string_view(XMLLINT).empty()) GTEST_SKIP() << XMLLINT_ABSENT

bool WellFormed(const std::string& path) {
  return RunProgram(XMLLINT, {{"xmllint", "--noout", "--nonet", path}}).exitCode == 0;
}

std::vector<std::string> CaseNames() { return testing_support::CaseFolderNames(CASES_DIR); }

class PictureOfCase : public ::testing::TestWithParam<std::string> {};

TEST_P(PictureOfCase, ShowsTheCheckersVerdict) {
  SKIP_WITHOUT_XMLLINT();
  const fs::path caseDir = fs::path(CASES_DIR) / GetParam();
  std::vector<std::string> arguments{"input.txt", "output.txt", "answer.txt"};
  if (std::ifstream args(caseDir / "args"); args) {
    arguments.clear();
    for (std::string line; std::getline(args, line);) arguments.push_back(line);
  }
  if (arguments.size() < 3 || arguments.size() > 4 ||
      (arguments.size() == 4 && !fs::exists(caseDir / "expected" / "result")))
    GTEST_SKIP() << "the verdict comes from the checker's command line";
  if (fs::is_directory(caseDir / arguments[2]))
    GTEST_SKIP() << "the verdict comes from the answer file, which the picture is not given";
  const Verdict expected = ExpectedVerdict(caseDir / "expected");

  testing_support::TempDir work;
  for (const auto& entry : fs::directory_iterator(caseDir))
    if (entry.is_regular_file()) fs::copy_file(entry.path(), fs::path(work.path()) / entry.path().filename());

  for (const char* name : {"picture.svg", "report.html"}) {
    SCOPED_TRACE(name);
    const auto outcome = RunProgram(PICTURE_BINARY, {{"picture", arguments[0], arguments[1], name}, work.path()});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.console;
    EXPECT_EQ(outcome.console, "");
    EXPECT_EQ(outcome.standardOutput, "");
    const std::string path = work.File(name);
    const std::string markup = ReadFileBytes(path);
    EXPECT_TRUE(WellFormed(path));
    EXPECT_EQ(Attribute(markup, "data-verdict"), expected.mark);
    EXPECT_EQ(Attribute(markup, "data-comment"), expected.comment);
    EXPECT_EQ(HasFault(markup), expected.mark == "wrong-answer");
  }

  // The Kattis visualizer: the same check with the output on standard input.
  if (arguments[1] != "output.txt" || !fs::is_regular_file(caseDir / "output.txt")) return;
  fs::create_directory(work.File("feedback"));
  testing_support::ChildOptions options({"picture-kattis", arguments[0], "answer.txt", "feedback/"}, work.path());
  options.standardInput = work.File("output.txt");
  const auto kattis = RunProgram(PICTURE_KATTIS_BINARY, options);
  EXPECT_EQ(kattis.exitCode, 0) << kattis.console;
  const std::string judgeImage = work.File("feedback/judgeimage.svg");
  EXPECT_TRUE(WellFormed(judgeImage));
  EXPECT_EQ(Attribute(ReadFileBytes(judgeImage), "data-verdict"), expected.mark);
  EXPECT_EQ(std::distance(fs::directory_iterator(work.File("feedback")), fs::directory_iterator()), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, PictureOfCase, ::testing::ValuesIn(CaseNames()), [](const auto& info) {
  return testing_support::TestNameOfCase(info.param);
});

// The judge passes the visualizer the validator's flags: its picture judges by the rule the
// validator applies, the last rule= flag over CUTS_RULE, whatever other flags stand beside it.
TEST(PictureKattis, JudgesByTheRuleOfTheValidatorFlags) {
  SKIP_WITHOUT_XMLLINT();
  testing_support::TempDir work;
  work.Write("input.txt", "2 4 0 0 10 0 10 10 0 10");
  work.Write("answer.txt", "");
  // Beside the square: the classic rule accepts it, the strict one does not.
  const std::string output = work.Write("output.txt", "15 0 15 10\n");
  const Verdict strict{"wrong-answer", "Точка 1 Разреза 1 не лежит на границе многоугольника"};
  const Verdict classic{"ok", ""};
  const struct {
    const char* what;
    std::vector<std::string> flags;
    const char* environment;  // CUTS_RULE, nullptr: unset
    Verdict expected;
    bool strictLegend;
  } cases[] = {
      {"no flag", {}, nullptr, classic, false},
      {"the strict flag", {"rule=strict"}, nullptr, strict, true},
      {"the strict flag among others", {"float_tolerance", "1e-6", "rule=strict", "case_sensitive"}, nullptr, strict,
       true},
      {"the last flag wins", {"rule=strict", "rule=classic"}, nullptr, classic, false},
      {"the flag over the environment", {"rule=classic"}, "strict", classic, false},
      {"the environment without a rule flag", {"case_sensitive"}, "strict", strict, true},
      {"a flag naming no rule", {"rule=exact"}, nullptr,
       {"checker-failure", "Недопустимый флаг rule=exact (ожидалось rule=strict или rule=classic)"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(work.File("feedback"));
    fs::create_directory(work.File("feedback"));
    std::vector<std::string> arguments{"picture-kattis", "input.txt", "answer.txt", "feedback/"};
    arguments.insert(arguments.end(), c.flags.begin(), c.flags.end());
    testing_support::ChildOptions options(arguments, work.path());
    options.standardInput = output;
    if (c.environment != nullptr) options.environment.push_back(std::string("CUTS_RULE=") + c.environment);
    const auto outcome = RunProgram(PICTURE_KATTIS_BINARY, options);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.console;
    const std::string judgeImage = work.File("feedback/judgeimage.svg");
    EXPECT_TRUE(WellFormed(judgeImage));
    const std::string svg = ReadFileBytes(judgeImage);
    EXPECT_EQ(Attribute(svg, "data-verdict"), c.expected.mark);
    EXPECT_EQ(Attribute(svg, "data-comment"), c.expected.comment);
    EXPECT_EQ(svg.find("Строгое правило: концы на границе") != std::string::npos, c.strictLegend);
  }
}

// The visualizer takes the language flags as the validator does: the picture's verdict and
// comment are the validator's, the last lang= over CHECKLIB_LANG, a flag naming no language
// the checker's failure that quotes it.
TEST(PictureKattis, SpeaksTheLanguageOfTheValidatorFlags) {
  testing_support::TempDir work;
  work.Write("input.txt", "3 4 0 0 10 0 10 10 0 10");
  work.Write("answer.txt", "");
  const std::string output = work.Write("output.txt", "0 5 10 5 5 0 5 10\n");
  const Verdict russian{"wrong-answer", "Отрезки 1 и 2 пересекаются"};
  const Verdict english{"wrong-answer", "Cuts 1 and 2 cross"};
  const struct {
    const char* what;
    std::vector<std::string> flags;
    const char* environment;  // CHECKLIB_LANG, nullptr: unset
    Verdict expected;
  } cases[] = {
      {"no flag", {}, nullptr, russian},
      {"the English flag", {"lang=en"}, nullptr, english},
      {"the flag among the rule's and the judge's", {"float_tolerance", "1e-6", "lang=en", "rule=classic"}, nullptr,
       english},
      {"the last flag wins", {"lang=en", "lang=ru"}, nullptr, russian},
      {"the flag over the environment", {"lang=ru"}, "en", russian},
      {"the environment without a language flag", {"case_sensitive"}, "en", english},
      {"a flag naming no language", {"lang=de"}, nullptr,
       {"checker-failure", "Неизвестный язык в аргументе \"lang=de\" (ожидалось lang=en или lang=ru)"}},
      {"a flag naming no language, in English", {"lang=de"}, "en",
       {"checker-failure", "Unknown language in the argument \"lang=de\" (expected lang=en or lang=ru)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(work.File("feedback"));
    fs::create_directory(work.File("feedback"));
    std::vector<std::string> arguments{"picture-kattis", "input.txt", "answer.txt", "feedback"};
    arguments.insert(arguments.end(), c.flags.begin(), c.flags.end());
    testing_support::ChildOptions options(arguments, work.path());
    options.standardInput = output;
    if (c.environment != nullptr) options.environment.push_back(std::string("CHECKLIB_LANG=") + c.environment);
    const auto outcome = RunProgram(PICTURE_KATTIS_BINARY, options);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.console;
    const std::string svg = ReadFileBytes(work.File("feedback/judgeimage.svg"));
    EXPECT_EQ(Attribute(svg, "data-verdict"), c.expected.mark);
    EXPECT_EQ(Attribute(svg, "data-comment"), c.expected.comment);
  }
}

// One choice for every text of a picture: the title (the checker's own texts), the legends,
// the labels, the report's headings and its lang attribute; Russian when nothing chooses,
// as the checker's texts are.
TEST(PictureLanguage, EveryTextFollowsTheOneChoice) {
  testing_support::TempDir work;
  work.Write("input.txt", "2 4 0 0 10 0 10 10 0 10");
  // Beside the square, judged by the strict rule: an end off the boundary.
  work.Write("output.txt", "15 0 15 10\n");
  const std::string english = "End 1 of cut 1 lies on e1&apos;s line (orange), |cross| = 0, but beyond the edge&apos;s vertices";
  const std::string russian = "Конец 1 разреза 1 лежит на прямой e1 (оранжевая), |cross| = 0, но за вершинами стороны";
  const std::vector<std::string> russianSvg{russian, "Строгое правило", ">конец 1 c1<", "<title>WA Неверный ответ Точка 1",
                                            "data-lang=\"ru\""};
  const std::vector<std::string> russianHtml{russian, "<h2>Прочитанные концы</h2>", "<th>ближайшая сторона</th>",
                                             "lang=\"ru\"", "<title>WA Неверный ответ"};
  const struct {
    const char* language;  // CHECKLIB_LANG, nullptr: unset
    const char* picture;
    std::vector<std::string> shown;
    std::vector<std::string> absent;
  } cases[] = {
      {nullptr, "p.svg", russianSvg, {english, "Judged by the strict rule", "end 1 of c1"}},
      {"ru", "p.svg", russianSvg, {english, "Judged by the strict rule"}},
      {"en", "p.svg",
       {english, "Judged by the strict rule", ">end 1 of c1<", "<title>WA Wrong answer Point 1 of cut 1 is not on", "data-lang=\"en\""},
       {russian, "Неверный", "Строгое"}},
      {nullptr, "p.html", russianHtml, {"The ends read", "nearest edge", "lang=\"en\""}},
      {"ru", "p.html", russianHtml, {"The ends read", "nearest edge"}},
      {"en", "p.html", {english, "<h2>The ends read</h2>", "<th>nearest edge</th>", "lang=\"en\"", "<title>WA Wrong answer"},
       {"Прочитанные концы", "lang=\"ru\"", "Неверный"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language != nullptr ? c.language : "unset") + " " + c.picture);
    testing_support::ChildOptions options({"picture", "input.txt", "output.txt", c.picture}, work.path());
    options.environment.push_back("CUTS_RULE=strict");
    if (c.language != nullptr) options.environment.push_back(std::string("CHECKLIB_LANG=") + c.language);
    const auto outcome = RunProgram(PICTURE_BINARY, options);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.console;
    const std::string picture = ReadFileBytes(work.File(c.picture));
    for (const std::string& text : c.shown) EXPECT_NE(picture.find(text), std::string::npos) << text;
    for (const std::string& text : c.absent) EXPECT_EQ(picture.find(text), std::string::npos) << text;
  }
  // An accepted answer on a one-vertex polygon: why its pieces are not drawn, in either language.
  work.Write("input.txt", "3 1\n5 5\n");
  work.Write("output.txt", "1 2 3 4\n-1 -2 -3 -4\n");
  const struct {
    const char* language;
    const char* reason;
  } hidden[] = {
      {nullptr, "Части не показаны: у многоугольника меньше трёх различных вершин."},
      {"ru", "Части не показаны: у многоугольника меньше трёх различных вершин."},
      {"en", "Pieces not shown: the polygon has fewer than three distinct vertices."},
  };
  for (const auto& c : hidden) {
    SCOPED_TRACE(c.language != nullptr ? c.language : "unset");
    testing_support::ChildOptions options({"picture", "input.txt", "output.txt", "p.svg"}, work.path());
    if (c.language != nullptr) options.environment.push_back(std::string("CHECKLIB_LANG=") + c.language);
    ASSERT_EQ(RunProgram(PICTURE_BINARY, options).exitCode, 0);
    EXPECT_NE(ReadFileBytes(work.File("p.svg")).find(c.reason), std::string::npos);
  }
}

// The tool's own messages speak the language its pictures would: Russian when nothing
// chooses, English under CHECKLIB_LANG=en, on the console as the checker writes (code page
// 866 through a pipe), each ending with the checker's line end.
TEST(PictureCommandLine, WrongUseAndAnUnwritablePictureAreClearFailures) {
  testing_support::TempDir work;
  work.Write("input.txt", "2 4 0 0 10 0 10 10 0 10");
  work.Write("output.txt", "0 5 10 5");
  struct Case {
    std::vector<std::string> arguments;
    int exitCode;
    const char* russian;
    const char* english;
  } const cases[] = {
      {{"input.txt", "output.txt"}, 2, "использование: picture <входной файл> <выходной файл>", "usage: picture <input file>"},
      {{"input.txt", "output.txt", "picture.svg", "extra"}, 2, "использование: ", "usage: "},
      {{"input.txt", "output.txt", "picture.png"}, 2, "picture: имя файла рисунка должно кончаться на .svg или .html: picture.png",
       "picture: the picture file must end in .svg or .html: picture.png"},
      {{"input.txt", "output.txt", "no-such-folder/picture.svg"}, 1, "picture: не удаётся создать no-such-folder/picture.svg",
       "picture: cannot create no-such-folder/picture.svg"},
      {{"input.txt", "output.txt", "/dev/full/x.html"}, 1, "не удаётся создать /dev/full/x.html", "cannot create /dev/full/x.html"},
  };
  for (const Case& c : cases) {
    for (const bool english : {false, true}) {
      SCOPED_TRACE(c.arguments.back() + (english ? " in English" : " in Russian"));
      std::vector<std::string> commandLine{"picture"};
      commandLine.insert(commandLine.end(), c.arguments.begin(), c.arguments.end());
      testing_support::ChildOptions options(commandLine, work.path());
      if (english) options.environment.push_back("CHECKLIB_LANG=en");
      const auto outcome = RunProgram(PICTURE_BINARY, options);
      EXPECT_EQ(outcome.exitCode, c.exitCode);
      const std::string expected = english ? std::string(c.english) : testing_support::Utf8ToCp866(std::string_view(c.russian));
      EXPECT_NE(outcome.console.find(expected), std::string::npos) << outcome.console;
      EXPECT_TRUE(outcome.console.ends_with("\r\n")) << outcome.console;
    }
  }
  const auto full = RunProgram(PICTURE_BINARY, {{"picture", "input.txt", "output.txt", "/dev/full"}, work.path()});
  EXPECT_EQ(full.exitCode, 2) << "/dev/full has no picture ending";
}

// Hostile tests and answers the case folders do not hold: the picture still comes, parses,
// and tells the verdict the checker itself gives on the same files.
TEST(PictureOfHostileRun, AlwaysDrawnWithTheCheckersVerdict) {
  SKIP_WITHOUT_XMLLINT();
  struct Case {
    const char* what;
    std::string input;
    std::string output;
  } const cases[] = {
      {"huge coordinates", "3 3 -1e4931 -1e4931 1e4931 -1e4931 0 1e4931", "-1e4931 -1e4931 1e4931 -1e4931 0 0 1 1"},
      {"huge and tiny together", "2 3 0 0 1e-4940 0 0 1e4000", "0 0 1e-4940 0"},
      {"tiny coordinates", "2 3 0 0 1e-4000 0 0 1e-4000", "0 0 1e-4000 1e-4000"},
      {"all vertices equal", "3 4 5 5 5 5 5 5 5 5", "5 5 6 6 1 1 2 2"},
      {"N = 1", "2 1 3 4", "0 0 100 100"},
      {"N = 0", "2 0", "0 0 1 1"},
      {"K = 1", "1 3 0 0 1 0 0 1", ""},
      {"K negative", "-5 3 0 0 1 0 0 1", " x"},
      {"a truncated output", "3 4 0 0 10 0 10 10 0 10", "0 5 10"},
      {"a broken test", "3 4 0 0 10 0 10", "0 5 10 5"},
      {"a self-crossing polygon, accepted", "2 4 0 0 10 10 10 0 0 10", "0 0 10 0"},
      {"a cut ending inside, accepted", "3 4 0 0 10 0 10 10 0 10", "0 5 10 5 5 5 5 10"},
      {"markup and control bytes in the output", "2 3 0 0 1 0 0 1", std::string("<svg>&amp;\x1b\0\"", 13)},
  };
  testing_support::TempDir work;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    work.Write("input.txt", c.input);
    work.Write("output.txt", c.output);
    const auto checker = RunProgram(CHECKER_BINARY, {{"checker", "input.txt", "output.txt", "answer.txt"}, work.path()});
    const char* marks[] = {"ok", "wrong-answer", "presentation-error", "", "", "checker-failure"};
    ASSERT_TRUE(checker.exitCode >= 0 && checker.exitCode <= 5);
    for (const char* name : {"picture.svg", "report.html"}) {
      const auto outcome = RunProgram(PICTURE_BINARY, {{"picture", "input.txt", "output.txt", name}, work.path()});
      EXPECT_EQ(outcome.exitCode, 0) << outcome.console;
      EXPECT_TRUE(WellFormed(work.File(name)));
      const std::string markup = ReadFileBytes(work.File(name));
      EXPECT_EQ(Attribute(markup, "data-verdict"), marks[checker.exitCode]);
      EXPECT_EQ(markup.find("nan"), std::string::npos) << "every drawn coordinate is finite";
    }
  }
}

// Every name the tools show goes through the checker's name rule, and every file they open or
// create is the one the argument names (on Windows its exact UTF-16 name): a Cyrillic output's
// picture tells the checker's own verdict, a Cyrillic picture is created under its name, and
// a message shows a name with the very bytes the checker's own message shows it with.
TEST(PictureNames, OpenedCreatedAndShownAsTheCheckerDoes) {
  testing_support::TempDir work;
  work.Write("вход.txt", "2 4 0 0 10 0 10 10 0 10");
  work.Write("выход.txt", "1 5 9 5");
  const auto options = [&](std::vector<std::string> commandLine) {
    testing_support::ChildOptions run(std::move(commandLine), work.path());
    run.environment = {"LC_ALL=C.UTF-8", "PATH=/usr/bin:/bin"};
    return run;
  };
  // The checker's console line names a missing output file: the shown form of that name.
  const auto shownByChecker = [&](const std::string& name) {
    const auto checker = RunProgram(CHECKER_BINARY, options({"checker", "вход.txt", name, "вход.txt"}));
    const std::string line = checker.console;
    const std::string lead = "Отсутствует файл ";
    const std::string cp866Lead = testing_support::Utf8ToCp866(std::string_view(lead));
    for (const std::string& form : {lead, cp866Lead}) {
      const std::size_t at = line.find(form);
      if (at != std::string::npos) return line.substr(at + form.size(), line.size() - at - form.size() - 3);
    }
    ADD_FAILURE() << "the checker names no missing file: " << line;
    return std::string();
  };

  const auto checker = RunProgram(CHECKER_BINARY, options({"checker", "вход.txt", "выход.txt", "вход.txt"}));
  ASSERT_EQ(checker.exitCode, 1) << checker.console;
  const auto drawn = RunProgram(PICTURE_BINARY, options({"picture", "вход.txt", "выход.txt", "рисунок.svg"}));
  EXPECT_EQ(drawn.exitCode, 0) << drawn.console;
  EXPECT_EQ(Attribute(ReadFileBytes(work.File("рисунок.svg")), "data-verdict"), "wrong-answer");

  const std::string folder = work.File("отзыв");
  fs::create_directory(fs::path(std::u8string(folder.begin(), folder.end())));
  testing_support::ChildOptions kattis = options({"picture-kattis", "вход.txt", "вход.txt", "отзыв"});
  kattis.standardInput = work.File("выход.txt");
  const auto judged = RunProgram(PICTURE_KATTIS_BINARY, kattis);
  EXPECT_EQ(judged.exitCode, 0) << judged.console;
  EXPECT_EQ(Attribute(ReadFileBytes(work.File("отзыв/judgeimage.svg")), "data-verdict"), "wrong-answer");

  const std::string separator = fs::path::preferred_separator == '\\' ? "\\" : "/";
  const struct {
    std::vector<std::string> commandLine;
    const char* binary;
    std::string shown;  // the name as it stands in the message, in the checker's form
  } failures[] = {
      {{"picture", "вход.txt", "выход.txt", "рисунок.txt"}, PICTURE_BINARY, shownByChecker("рисунок.txt")},
      {{"picture", "вход.txt", "выход.txt", "нет/рисунок.svg"}, PICTURE_BINARY, shownByChecker("нет/рисунок.svg")},
      {{"picture-kattis", "вход.txt", "вход.txt", "нет"}, PICTURE_KATTIS_BINARY,
       shownByChecker("нет") + separator + "judgeimage.svg"},
  };
  // The validator names the folder it could not write into by the same rule, in its UTF-8
  // judge line.
  const auto validator = RunProgram(CHECKER_KATTIS_BINARY, options({"checker-kattis", "вход.txt", "вход.txt", "нет"}));
  EXPECT_EQ(validator.exitCode, 1);
  EXPECT_NE(validator.console.find(" нет" + separator + "judgemessage.txt\n"), std::string::npos) << validator.console;
  // And the program in its usage line, the file name behind the folders of its path.
  const auto usage = RunProgram(CHECKER_KATTIS_BINARY, options({"папка/проверка", "вход.txt"}));
  EXPECT_EQ(usage.exitCode, 1);
  EXPECT_NE(usage.console.find(": проверка <input file>"), std::string::npos) << usage.console;

  for (const auto& c : failures) {
    SCOPED_TRACE(c.commandLine.back());
    ASSERT_FALSE(c.shown.empty());
    testing_support::ChildOptions run = options(c.commandLine);
    run.standardInput = work.File("выход.txt");
    const auto outcome = RunProgram(c.binary, run);
    EXPECT_NE(outcome.exitCode, 0);
    EXPECT_NE(outcome.console.find(c.shown + "\r\n"), std::string::npos) << outcome.console;
  }
}

}  // namespace
