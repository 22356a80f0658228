// The protocol executables against the judging systems' expectations beyond single cases:
// the same verdict as the native checker on every native case, the junk problemtools feeds
// a validator, the command-line layouts, and failures to write a protocol's own output.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "checklib/protocols.h"
#include "protocols/judge_text.h"
#include "protocols/protocol_table.h"
#include "harness/child_run.h"
#include "casekit/judge_rules.h"
#include "casekit/judges.h"
#include "casekit/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Judge;
using testing_support::JudgeFiles;
using testing_support::JudgeOutcome;
using testing_support::JudgeRun;
using testing_support::ReadFileBytes;
using testing_support::RunAsJudge;
using testing_support::TempDir;

const std::string kSquare = "3 4\n0 0\n10 0\n10 10\n0 10\n";
const std::string kSquareAnswer = "0 3 10 3\n0 7 10 7\n";
const std::string kCrossingCuts = "0 5 10 5\n5 0 5 10\n";

std::vector<Judge> Judges() {
  return testing_support::AllJudges(JUDGE_PROGRAMS);
}

// A judge of this build by its suffix; a name that is no row of the list stops the test.
const Judge& JudgeNamed(const std::string& name) {
  static const std::vector<Judge> judges = Judges();
  const auto judge = std::find_if(judges.begin(), judges.end(), [&](const Judge& j) { return j.name == name; });
  if (judge == judges.end()) throw std::invalid_argument("no judge " + name + " in the list");
  return *judge;
}

// One test's files in a folder of their own, with the judge's feedback and working folders.
struct TestFolder {
  TempDir root;
  JudgeFiles files;

  TestFolder(const std::string& input, const std::string& output, const std::string& answer = kSquareAnswer) {
    fs::create_directories(root.File("feedback"));
    fs::create_directories(root.File("work"));
    files = {root.Write("input.txt", input), root.Write("output.txt", output), root.Write("answer.txt", answer),
             root.File("feedback"), root.File("work")};
  }

  JudgeOutcome Run(const Judge& judge) const { return RunAsJudge(judge.invocation(judge.program, files)); }
  std::string Feedback(const std::string& name) const { return ReadFileBytes(files.feedbackFolder + "/" + name); }
};

// Each verdict of the native checker (its exit code), and where a judge's form holds that
// verdict's exit code.
struct NativeVerdict {
  int native;
  int testing_support::JudgeForm::*exit;
};
constexpr NativeVerdict kNativeVerdicts[] = {
    {0, &testing_support::JudgeForm::accepted},
    {1, &testing_support::JudgeForm::wrongAnswer},
    {2, &testing_support::JudgeForm::presentationError},
    {5, &testing_support::JudgeForm::checkerFailure},  // the judge's own error
};

std::string FirstLine(const std::string& bytes) { return bytes.substr(0, bytes.find('\n')); }
std::string LastLine(std::string bytes) {
  if (!bytes.empty() && bytes.back() == '\n') bytes.pop_back();
  const std::size_t cut = bytes.rfind('\n');
  return cut == std::string::npos ? bytes : bytes.substr(cut + 1);
}

// The checker's message line, from the channel the judge's form reads it on: the first line
// there (behind the score line on standard output; BOCA's checker failure adds a line behind).
std::string MessageOf(const Judge& judge, const JudgeOutcome& outcome, const TestFolder& folder) {
  const bool failure = outcome.exitCode == judge.form.checkerFailure;
  const unsigned channels = failure ? judge.form.failureChannels : judge.form.verdictChannels;
  if (channels & testing_support::InJudgeMessage) return FirstLine(folder.Feedback("judgemessage.txt"));
  if (channels & testing_support::OnStandardOutput) {
    const bool scored = !failure && judge.form.acceptedScore != nullptr;
    return FirstLine(scored ? outcome.standardOutput.substr(outcome.standardOutput.find('\n') + 1) : outcome.standardOutput);
  }
  if (channels & testing_support::OnStandardError) return FirstLine(outcome.standardError);
  return FirstLine(folder.Feedback("judgeerror.txt"));
}

// The description a verdict's line starts with, from the native result file's line.
std::string DescriptionIn(const std::string& resultFile) {
  const std::string key = ".Result Description = ";
  const std::size_t at = resultFile.find(key);
  if (at == std::string::npos) return "";
  const std::size_t end = resultFile.find("\r\n", at);
  protocols::JudgeLine rendered{};
  protocols::AppendJudgeText(rendered, resultFile.substr(at + key.size(), end - at - key.size()));
  return std::string(rendered.View());
}

// The native console line without its closing blank and line end, as one UTF-8 line; a
// console line cut at 255 bytes is only the start of the judges' longer line.
std::string NativeMessage(const std::string& console, bool& whole) {
  std::string line = console;
  whole = line.size() >= 3 && line.ends_with(" \r\n");
  if (whole) line.resize(line.size() - 3);
  if (whole && line.ends_with(' ')) line.pop_back();  // an empty comment
  protocols::JudgeLine rendered{};
  protocols::AppendJudgeText(rendered, line);
  return std::string(rendered.View());
}

// A judge added to the one list must bring how it runs a checker and what it records: the
// tests' list refuses a row it has no invocation and model for, rather than skip it.
TEST(Protocols, AJudgeRowWithoutItsModelStopsTheTests) {
  EXPECT_EQ(testing_support::AllJudges("kattis=a|boca=b").size(), 2u);
  EXPECT_THROW(testing_support::AllJudges(std::string(JUDGE_PROGRAMS) + "|foo=checker-foo"), std::invalid_argument);
  EXPECT_THROW(testing_support::AllJudges("kattis"), std::invalid_argument);
}

TEST(Protocols, GiveTheNativeVerdictOnEveryNativeCase) {
  int compared = 0;
  for (const auto& entry : fs::directory_iterator(CASES_DIR)) {
    const fs::path caseDir = entry.path();
    // Cases of the native command line itself, and a missing output file, have no counterpart.
    if (fs::exists(caseDir / "args") || fs::exists(caseDir / "expected/result") || !fs::exists(caseDir / "output.txt"))
      continue;
    SCOPED_TRACE(caseDir.filename().string());
    TestFolder folder("", "");
    for (const char* name : {"input.txt", "output.txt", "answer.txt"}) {
      fs::remove(folder.root.File(name));
      if (fs::exists(caseDir / name)) fs::copy_file(caseDir / name, folder.root.File(name));
    }
    JudgeRun native(CHECKER_BINARY, {folder.files.input, folder.files.output, folder.files.answer});
    native.environment.push_back("LC_ALL=C");
    const JudgeOutcome nativeOutcome = RunAsJudge(native);
    // The same run with a result file, which names the description apart from the comment.
    native.arguments.push_back(folder.root.File("result.txt"));
    (void)RunAsJudge(native);
    const std::string description = DescriptionIn(ReadFileBytes(folder.root.File("result.txt")));
    fs::remove(folder.root.File("result.txt"));
    const auto verdict = std::find_if(std::begin(kNativeVerdicts), std::end(kNativeVerdicts),
                                      [&](const NativeVerdict& v) { return v.native == nativeOutcome.exitCode; });
    ASSERT_NE(verdict, std::end(kNativeVerdicts)) << "native exit " << nativeOutcome.exitCode;
    const bool failure = verdict->exit == &testing_support::JudgeForm::checkerFailure;
    bool whole = false;
    const std::string nativeMessage = NativeMessage(nativeOutcome.standardError, whole);

    for (const Judge& judge : Judges()) {
      SCOPED_TRACE(judge.name);
      const JudgeOutcome outcome = folder.Run(judge);
      const testing_support::JudgeForm& form = judge.form;
      EXPECT_EQ(outcome.exitCode, form.*verdict->exit);
      // A score line before a verdict's message; none before a failure's.
      const bool messageThere = failure && (form.failureChannels & testing_support::OnStandardOutput) != 0;
      if (form.acceptedScore != nullptr && !messageThere) {
        const char* score = failure ? "" : verdict->native == 0 ? form.acceptedScore : form.rejectedScore;
        EXPECT_EQ(FirstLine(outcome.standardOutput), score);
      }
      std::string message = MessageOf(judge, outcome, folder);
      // A judge that names the verdict itself takes the comment alone, when there is one.
      if (form.commentAlone && !failure && nativeMessage != description) message = description + " " + message;
      if (form.cutsLongLine || !whole) {
        EXPECT_TRUE(nativeMessage.starts_with(message) || message.starts_with(nativeMessage)) << message;
      } else {
        EXPECT_EQ(message, nativeMessage);
      }
      fs::remove_all(folder.files.feedbackFolder);
      fs::create_directories(folder.files.feedbackFolder);
    }
    ++compared;
  }
  EXPECT_GT(compared, 30);
}

// What problemtools' verifyproblem feeds a validator as team output; none may give a judge
// error. The changed answers keep their verdict: accepted, except with junk appended.
TEST(Protocols, ProblemtoolsProbesNeverGiveAJudgeError) {
  std::mt19937 random(20231);
  const auto randomBytes = [&](std::size_t count, int lowest, int highest) {
    std::uniform_int_distribution<int> byte(lowest, highest);
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i) bytes += static_cast<char>(byte(random));
    return bytes;
  };
  std::string allBytes, printable;
  for (int b = 0; b < 256; ++b) allBytes += static_cast<char>(b);
  for (int b = 32; b < 127; ++b) printable += static_cast<char>(b);

  const struct {
    const char* what;
    std::string output;
    int kattisExit;  // 0: any verdict
  } probes[] = {
      {"empty", "", 0},
      {"bytes 0 to 255", allBytes, 0},
      {"ASCII 32 to 126", printable, 0},
      {"200 random printable", randomBytes(200, 32, 126), 0},
      {"1024 random bytes", randomBytes(1024, 0, 255), 0},
      {"-1", "-1\n", 0},
      {"2147483648", "2147483648\n", 0},
      {"9223372036854775808", "9223372036854775808\n", 0},
      {"NaN", "NaN\n", 0},
      {"inf", "inf\n", 0},
      {"NUL", std::string(1, '\0'), 0},
      {"byte 0x80", "\x80", 0},
      {"1/0", "1/0\n", 0},
      {"(()", "(()\n", 0},
      {"answer", kSquareAnswer, 42},
      {"blanks added", "  0  3 10\t3 \n 0 7  10 7  \n  ", 42},
      {"newlines added", "\n0 3 10 3\n\n\n0 7 10 7\n\n", 42},
      {"leading zeros", "00 03 010 003\n000 07 0010 07\n", 42},
      {"trailing zeros", "0.0 3.00 10.000 3.0\n0.0 7.0 10.0 7.00\n", 42},
      {"200 random printable appended", kSquareAnswer + randomBytes(200, 33, 126), 43},
  };
  for (const auto& probe : probes) {
    SCOPED_TRACE(probe.what);
    const TestFolder folder(kSquare, probe.output);
    for (const Judge& judge : Judges()) {
      const JudgeOutcome outcome = folder.Run(judge);
      const int judgeError = judge.form.checkerFailure;
      EXPECT_EQ(outcome.signal, 0) << judge.name;
      EXPECT_NE(outcome.exitCode, judgeError) << judge.name << ": " << outcome.standardError << outcome.standardOutput;
      if (judge.name == "kattis" && probe.kattisExit != 0) {
        EXPECT_EQ(outcome.exitCode, probe.kattisExit);
      }
      if (judge.name == "cms") {
        for (const char32_t c : testing_support::DecodeUtf8(FirstLine(outcome.standardError)))
          EXPECT_FALSE(testing_support::CmsRefuses(c)) << "U+" << std::hex << static_cast<unsigned>(c);
      }
    }
  }
}

constexpr const char* kEjudgeUsage =
    "checker-ejudge <input file> <output file> [<answer file> [<info file>] [<archive folder> <working folder>]]";
constexpr const char* kBocaFailureLastLine = "Сбой проверяющей программы, а не ошибка команды: обратитесь к жюри\n";

TEST(Protocols, WrongArgumentCountsAreJudgeErrorsWithTheUsageText) {
  const struct {
    const char* judge;
    std::vector<std::string> arguments;
    int exitCode;
    const char* usage;
    const char* argumentZero;  // "": the program's path
  } cases[] = {
      {"kattis", {"in", "ans"}, 1, "checker-kattis <input file> <answer file> <feedback folder>/ [<arguments>] < <output file>", ""},
      {"cms", {"in", "ans"}, 1, "checker-cms <input file> <answer file> <output file>", ""},
      {"cms", {"in", "ans", "out", "more"}, 1, "checker-cms <input file> <answer file> <output file>", ""},
      // BatchAndOutput's fourth argument is batch or outputonly, spelt so; nothing else.
      {"cms", {"in", "ans", "out", "Batch"}, 1, "checker-cms <input file> <answer file> <output file>", ""},
      {"cms", {"in", "ans", "out", ""}, 1, "checker-cms <input file> <answer file> <output file>", ""},
      {"cms", {"in", "ans", "out", "batch", "outputonly"}, 1, "checker-cms <input file> <answer file> <output file>", ""},
      {"ejudge", {"in"}, 6, kEjudgeUsage, ""},
      {"ejudge", {"in", "out", "ans", "info", "tgz", "work", "more"}, 6, kEjudgeUsage, ""},
      {"boca", {"out", "ans"}, 43, "checker-boca <output file> <answer file> <input file>", ""},
      // A Windows-style path names the program behind its last backslash too.
      {"cms", {"in"}, 1, "checker-cms <input file> <answer file> <output file>", "C:\\judge\\checker-cms"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.judge);
    const Judge& judge = JudgeNamed(c.judge);
    TempDir work;
    JudgeRun run(judge.program, c.arguments);
    run.argumentZero = c.argumentZero;
    run.workingDirectory = work.path();
    const JudgeOutcome outcome = RunAsJudge(run);
    EXPECT_EQ(outcome.exitCode, c.exitCode);
    const bool boca = std::string(c.judge) == "boca";
    const std::string expected = std::string("ОШИБКА Тестирующая программа должна вызываться со следующими параметрами: ") +
                                 c.usage + "\n" + (boca ? kBocaFailureLastLine : "");
    EXPECT_EQ(boca ? outcome.standardOutput : outcome.standardError, expected);
    EXPECT_TRUE(fs::is_empty(work.path()));
  }
}

TEST(Protocols, OptionalArgumentsOfTheJudges) {
  const TestFolder folder(kSquare, kSquareAnswer);
  // Kattis passes the problem's validator flags behind the feedback folder.
  JudgeRun kattis = JudgeNamed("kattis").invocation(CHECKER_KATTIS, folder.files);
  kattis.arguments.insert(kattis.arguments.end(), {"float_tolerance", "1e-6", "case_sensitive"});
  EXPECT_EQ(RunAsJudge(kattis).exitCode, 42);
  // ejudge leaves out the answer file when the problem has none (use_corr = 0), and passes
  // an info file (use_info), two folders (use_tgz) or both, behind the answer where there is
  // one; none of them changes the verdict or its line, and the archive folder is never read
  // as the answer.
  const TestFolder crossing(kSquare, kCrossingCuts);
  const std::string info = crossing.root.Write("001.inf", "params = 1\n");
  const std::string archive = crossing.root.File("001.dir");
  fs::create_directories(archive);
  const std::string work = crossing.files.workingDirectory;
  const struct {
    const char* what;
    std::vector<std::string> more;
  } extras[] = {
      {"no answer file", {}},
      {"answer file", {"{answer}"}},
      {"use_info", {"{answer}", info}},
      {"use_tgz", {"{answer}", archive, work}},
      {"use_info and use_tgz", {"{answer}", info, archive, work}},
      {"use_tgz without use_corr", {archive, work}},
      {"use_info without use_corr", {info}},
      {"use_info and use_tgz without use_corr", {info, archive, work}},
  };
  for (const auto& extra : extras) {
    SCOPED_TRACE(extra.what);
    for (const TestFolder* test : {&folder, &crossing}) {
      JudgeRun ejudge(CHECKER_EJUDGE, {test->files.input, test->files.output});
      for (const std::string& argument : extra.more)
        ejudge.arguments.push_back(argument == "{answer}" ? test->files.answer : argument);
      const JudgeOutcome outcome = RunAsJudge(ejudge);
      const bool accepted = test == &folder;
      EXPECT_EQ(outcome.exitCode, accepted ? 0 : 5);
      EXPECT_EQ(outcome.standardError, accepted ? "ok\n" : "Отрезки 1 и 2 пересекаются\n");
      EXPECT_EQ(outcome.standardOutput, "");
    }
  }
  EXPECT_TRUE(fs::is_empty(archive));
  // CMS's BatchAndOutput task type passes how the test was judged behind the three files.
  for (const char* kind : {"batch", "outputonly"}) {
    SCOPED_TRACE(kind);
    for (const TestFolder* test : {&folder, &crossing}) {
      JudgeRun cms = JudgeNamed("cms").invocation(CHECKER_CMS, test->files);
      cms.arguments.push_back(kind);
      const JudgeOutcome outcome = RunAsJudge(cms);
      const bool accepted = test == &folder;
      EXPECT_EQ(outcome.exitCode, 0);
      EXPECT_EQ(outcome.standardOutput, accepted ? "1.0\n" : "0.0\n");
      EXPECT_EQ(outcome.standardError, accepted ? "ok\n" : "WA Неверный ответ Отрезки 1 и 2 пересекаются\n");
    }
  }
}

// The language: CHECKLIB_LANG for every judge, the Kattis format's lang= flag over it; an
// unknown value of either is a judge error that names it; other flags stay the judge's own.
TEST(Protocols, LanguageFromTheEnvironmentAndTheKattisFlag) {
  const std::string russian = "WA Неверный ответ Отрезки 1 и 2 пересекаются\n";
  const std::string english = "WA Wrong answer Cuts 1 and 2 cross\n";
  const struct {
    const char* name;
    const char* environment;  // CHECKLIB_LANG, or null
    std::vector<std::string> flags;
    int exitCode;
    std::string message;
  } cases[] = {
      {"nothing chosen", nullptr, {}, 43, russian},
      {"empty value", "", {}, 43, russian},
      {"english", "en", {}, 43, english},
      {"russian", "ru", {}, 43, russian},
      {"flag", nullptr, {"lang=en"}, 43, english},
      {"flag over the environment", "en", {"float_tolerance", "1e-6", "lang=ru"}, 43, russian},
      {"the last flag wins", nullptr, {"lang=ru", "lang=en"}, 43, english},
      {"flag over an unknown environment value", "xx", {"lang=en"}, 43, english},
      {"other flags ignored", nullptr, {"language=de", "case_sensitive"}, 43, russian},
      {"unknown environment value", "EN", {}, 1,
       "ОШИБКА Неизвестный язык в CHECKLIB_LANG: \"EN\" (ожидалось en или ru)\n"},
      {"unknown flag value", "en", {"lang=de"}, 1,
       "ERROR Unknown language in the argument \"lang=de\" (expected lang=en or lang=ru)\n"},
      {"an unknown flag over an unknown environment value names the flag", "xx", {"lang=de"}, 1,
       "ОШИБКА Неизвестный язык в аргументе \"lang=de\" (ожидалось lang=en или lang=ru)\n"},
      {"empty flag value", nullptr, {"lang="}, 1,
       "ОШИБКА Неизвестный язык в аргументе \"lang=\" (ожидалось lang=en или lang=ru)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TestFolder folder(kSquare, "0 5 10 5\n5 0 5 10\n");
    JudgeRun run = JudgeNamed("kattis").invocation(CHECKER_KATTIS, folder.files);
    run.arguments.insert(run.arguments.end(), c.flags.begin(), c.flags.end());
    if (c.environment != nullptr) run.environment.push_back(std::string("CHECKLIB_LANG=") + c.environment);
    EXPECT_EQ(RunAsJudge(run).exitCode, c.exitCode);
    EXPECT_EQ(folder.Feedback("judgemessage.txt"), c.message);
  }
  // ejudge (checker_env) and BOCA read the environment alone.
  for (const char* name : {"ejudge", "boca"}) {
    SCOPED_TRACE(name);
    const TestFolder folder(kSquare, kCrossingCuts);
    JudgeRun run = JudgeNamed(name).invocation(JudgeNamed(name).program, folder.files);
    run.environment.push_back("CHECKLIB_LANG=en");
    const JudgeOutcome outcome = RunAsJudge(run);
    EXPECT_NE((outcome.standardOutput + outcome.standardError).find("Cuts 1 and 2 cross"), std::string::npos);
  }
}

// An ejudge built with a charset other than UTF-8 cuts a comment over 64 bytes at byte 60
// (run_common.c 131-139), inside a character or not, and shows the bytes in its charset: the
// Russian comment's letters (two bytes each) are cut through, its start still the reason; in
// English (checker_env CHECKLIB_LANG=en) the comment is ASCII and cut between characters,
// unless it quotes the contestant's bytes, whose glyphs take three.
TEST(Protocols, EjudgeOutsideUtf8CutsTheCommentAtByteSixty) {
  const TestFolder folder(kSquare, "0 3 10 3\n0 7 1/00 7\n");
  const struct {
    const char* language;
    const char* comment;  // as the checker writes it
    bool whole;           // the cut comment is whole characters
  } cases[] = {
      {"ru", "Вместо \"1/00\" ожидалось вещественное число", false},
      {"en", "Instead of \"1/00\" a real number was expected", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    JudgeRun run = JudgeNamed("ejudge").invocation(CHECKER_EJUDGE, folder.files);
    run.environment.push_back(std::string("CHECKLIB_LANG=") + c.language);
    const JudgeOutcome outcome = RunAsJudge(run);
    EXPECT_EQ(outcome.exitCode, 4);
    ASSERT_EQ(outcome.standardError, std::string(c.comment) + "\n");
    const std::string cut = testing_support::EjudgeCommentOutsideUtf8(outcome.standardError);
    const std::string shown = testing_support::EjudgeComment(outcome.standardError);
    EXPECT_EQ(cut, shown.size() > 64 ? shown.substr(0, 60) + "..." : shown);
    EXPECT_EQ(shown.substr(0, 6), cut.substr(0, 6));
    bool decodes = true;
    try {
      testing_support::DecodeUtf8(cut);
    } catch (const std::runtime_error&) {
      decodes = false;
    }
    EXPECT_EQ(decodes, c.whole) << cut;
  }
}

// DOMjudge files a 43 on a team output of no bytes as no-output (judgedaemon.main.php
// 1818-1820), by the output's size: a blank line is output, and a wrong answer.
TEST(Protocols, DomjudgeFilesAnEmptyOutputAsNoOutput) {
  const Judge& kattis = JudgeNamed("kattis");
  const struct {
    const char* output;
    const char* answer;
  } cases[] = {{"", "wrong-answer (DOMjudge: no-output)"}, {"\n", "wrong-answer"}, {kCrossingCuts.c_str(), "wrong-answer"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output);
    const TestFolder folder(kSquare, c.output);
    const JudgeOutcome outcome = folder.Run(kattis);
    EXPECT_EQ(outcome.exitCode, 43);
    const testing_support::JudgeRecord record = kattis.model({outcome, {}, c.output});
    EXPECT_EQ(record.verdict, testing_support::Recorded::WrongAnswer);
    EXPECT_EQ(record.answer, c.answer);
  }
}

// Each protocol row's exit codes and score line, read by its judge's model: every verdict
// kind is filed as that verdict, never as another (a partial or rejected answer never as
// accepted, a checker failure never as a team's verdict but BOCA's runtime error).
TEST(Protocols, EachJudgeFilesEveryVerdictKindAsThatVerdict) {
  using checklib::VerdictKind;
  using testing_support::Recorded;
  const struct {
    const char* judge;
    const protocols::ProtocolTable& table;
#define CHECKLIB_TABLE_OF(name, suffix) {#suffix, protocols::k##name},
  } rows[] = {CHECKLIB_JUDGES(CHECKLIB_TABLE_OF)};
#undef CHECKLIB_TABLE_OF
  for (const auto& row : rows) {
    const Judge& judge = JudgeNamed(row.judge);
    const struct {
      VerdictKind kind;
      Recorded filed;
    } kinds[] = {
        {VerdictKind::Accepted, Recorded::Accepted},
        {VerdictKind::WrongAnswer, Recorded::WrongAnswer},
        {VerdictKind::PresentationError, judge.presentationError},
        {VerdictKind::Partial, Recorded::WrongAnswer},
        {VerdictKind::CheckerFailure, judge.checkerFailure},
    };
    for (const auto& k : kinds) {
      SCOPED_TRACE(std::string(row.judge) + ", kind " + std::to_string(static_cast<int>(k.kind)));
      JudgeOutcome outcome;
      outcome.exitCode = protocols::ExitCodeOf(row.table.exits, k.kind);
      const std::string_view score = k.kind == VerdictKind::Accepted ? row.table.score.accepted : row.table.score.rejected;
      if (!score.empty() && k.kind != VerdictKind::CheckerFailure) outcome.standardOutput = std::string(score) + "\n";
      EXPECT_EQ(testing_support::RecordedName(judge.model({outcome, {}, ""}).verdict),
                std::string(testing_support::RecordedName(k.filed)));
    }
  }
}

// BOCA stores the last line of the compare program's output trimmed, cut to 200 bytes,
// escaped, behind its prefix and cut to 200 bytes again, in a UTF-8 database: a cut inside a
// character fails the update and leaves the run claimed. Whatever a team's token or a test's,
// the line must reach the database whole and uncut.
TEST(Protocols, BocaStoresEveryLastLineWholeAndUncut) {
  using testing_support::BocaRecord;
  const auto repeated = [](const std::string& unit, int n) {
    std::string token;
    for (int i = 0; i < n; ++i) token += unit;
    return token;
  };
  std::string highBytes;
  for (int b = 0x80; b <= 0xFF; ++b) highBytes += static_cast<char>(b);
  struct Token {
    std::string what;
    std::string bytes;
  };
  std::vector<Token> tokens{{"bytes 0x80-0xFF", highBytes}};
  const struct {
    const char* what;
    std::string unit;
  } units[] = {
      {"Ж in code page 866", "\x86"}, {"Ж in UTF-8", "Ж"}, {"quotes", "\""}, {"ampersands", "&"}, {"backslashes", "\\"},
      // The other bytes BOCA escapes.
      {"apostrophes", "'"}, {"backquotes", "`"}, {"less-than signs", "<"}, {"greater-than signs", ">"},
  };
  for (const auto& unit : units)
    for (int n = 1; n <= 255; ++n) tokens.push_back({std::string(unit.what) + " x" + std::to_string(n), repeated(unit.unit, n)});

  const Judge& boca = JudgeNamed("boca");
  const TestFolder folder(kSquare, "");
  for (const Token& token : tokens) {
    SCOPED_TRACE(token.what);
    // The team's token: a presentation error whose line quotes it.
    (void)folder.root.Write("output.txt", token.bytes + "\n");
    const JudgeOutcome outcome = folder.Run(boca);
    ASSERT_EQ(outcome.exitCode, 5) << outcome.standardOutput;
    const testing_support::JudgeRecord record = BocaRecord({outcome, {}, token.bytes});
    EXPECT_TRUE(record.storable) << record.answer;
    // Only BOCA's trim may change it: a line cut before a word can end in a blank.
    std::string line = LastLine(outcome.standardOutput);
    while (line.ends_with(' ')) line.pop_back();
    EXPECT_EQ(record.answer, "(Presentation error)" + testing_support::BocaEscaped(line)) << "cut by BOCA";
  }
  // A test's token: a checker failure, its line whole for staff, the last line BOCA's to drop.
  for (int n = 1; n <= 255; ++n) {
    SCOPED_TRACE("test token of Ж x" + std::to_string(n));
    const TestFolder broken(repeated("\x86", n) + "\n", kSquareAnswer);
    const JudgeOutcome outcome = broken.Run(boca);
    ASSERT_EQ(outcome.exitCode, 43);
    const testing_support::JudgeRecord record = BocaRecord({outcome, {}, kSquareAnswer});
    EXPECT_EQ(record.verdict, testing_support::Recorded::RuntimeError);
    EXPECT_NO_THROW(testing_support::DecodeUtf8(record.staff));
    // The library's 255-byte text keeps the start of a long token.
    EXPECT_NE(record.staff.find("ОШИБКА Вместо \"" + repeated("Ж", std::min(n, 200))), std::string::npos) << record.staff;
    EXPECT_EQ(LastLine(outcome.standardOutput) + "\n", kBocaFailureLastLine);
  }
}

// CMS hands every task's checker the worker's whole environment: no variable of it may
// change a verdict, its language or fail a task. The rule and the language are the build's.
TEST(Protocols, CmsTakesNothingFromTheWorkersEnvironment) {
  const std::string kTwoPieceSquare = "2 4\n0 0\n10 0\n10 10\n0 10\n";
  const struct {
    const char* what;
    std::string output;
    std::string score;
    std::string message;
  } runs[] = {
      {"not enough cuts", "", "0.0", "PE Неверный формат вывода Неожиданный конец файла, ожидалось вещественное число\n"},
      // A cut beside the square, on its edges' lines: the classic rule takes it, the strict
      // one would not.
      {"cut beside the square", "15 0 15 10\n", "1.0", "ok\n"},
  };
  const std::vector<std::string> environments[] = {
      {},
      {"CHECKLIB_LANG=en"},
      {"CHECKLIB_LANG=xx"},
      {"CUTS_RULE=strict"},
      {"CUTS_RULE=bogus"},
      {"CUTS_RULE=" + std::string(200, 's'), "CHECKLIB_LANG=en"},
  };
  for (const auto& r : runs) {
    for (const auto& environment : environments) {
      SCOPED_TRACE(std::string(r.what) + (environment.empty() ? "" : ", " + environment.back()));
      const TestFolder folder(kTwoPieceSquare, r.output);
      JudgeRun run = JudgeNamed("cms").invocation(CHECKER_CMS, folder.files);
      run.environment.insert(run.environment.end(), environment.begin(), environment.end());
      const JudgeOutcome outcome = RunAsJudge(run);
      EXPECT_EQ(outcome.exitCode, 0);
      EXPECT_EQ(outcome.standardOutput, r.score + "\n");
      EXPECT_EQ(outcome.standardError, r.message);
    }
  }
  // The strict build is strict whatever the worker says.
  const TestFolder folder(kTwoPieceSquare, "15 0 15 10\n");
  JudgeRun strict = JudgeNamed("cms").invocation(CHECKER_CMS_STRICT, folder.files);
  strict.environment.push_back("CUTS_RULE=classic");
  const JudgeOutcome outcome = RunAsJudge(strict);
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.standardOutput, "0.0\n");
}

TEST(Protocols, FeedbackFolderWithoutItsTrailingSeparatorStillWorks) {
  const TestFolder folder(kSquare, "0 5 10 5\n5 0 5 10\n");
  JudgeRun run = JudgeNamed("kattis").invocation(CHECKER_KATTIS, folder.files);
  run.arguments[2] = folder.files.feedbackFolder;
  EXPECT_EQ(RunAsJudge(run).exitCode, 43);
  EXPECT_EQ(folder.Feedback("judgemessage.txt"), "WA Неверный ответ Отрезки 1 и 2 пересекаются\n");
}

#ifndef _WIN32
// The validator and the visualizer join a file to the feedback folder by one rule: on a
// POSIX system a backslash is part of the folder's name, so a '/' still goes between, and a
// failure names the file that was tried.
TEST(Protocols, TheValidatorAndTheVisualizerShareTheFeedbackFoldersPathRule) {
  const TestFolder folder(kSquare, "0 5 10 5\n5 0 5 10\n");
  const std::string backslashed = folder.root.File("feedback\\");
  JudgeRun validator = JudgeNamed("kattis").invocation(CHECKER_KATTIS, folder.files);
  validator.arguments[2] = backslashed;
  JudgeRun visualizer(PICTURE_KATTIS_BINARY, {folder.files.input, folder.files.answer, backslashed});
  visualizer.standardInput = folder.files.output;

  const JudgeOutcome refused = RunAsJudge(validator);
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(FirstLine(refused.standardError),
            "ОШИБКА Невозможно создать файл с результатом проверки " + backslashed + "/judgemessage.txt");
  const JudgeOutcome undrawn = RunAsJudge(visualizer);
  EXPECT_EQ(undrawn.exitCode, 1);
  EXPECT_NE(undrawn.standardError.find(backslashed + "/judgeimage.svg"), std::string::npos)
      << undrawn.standardError;

  fs::create_directory(backslashed);
  EXPECT_EQ(RunAsJudge(validator).exitCode, 43);
  EXPECT_EQ(ReadFileBytes(backslashed + "/judgemessage.txt"), "WA Неверный ответ Отрезки 1 и 2 пересекаются\n");
  EXPECT_EQ(RunAsJudge(visualizer).exitCode, 0);
  EXPECT_TRUE(fs::is_regular_file(backslashed + "/judgeimage.svg"));
}
#endif

// What a judging system hands over, and what it takes away, row by row as in
// docs/judge-errors.md: each row changes one thing about a wrong answer's run, and each
// judge must give its verdict unchanged, or its judge error where the fault is the judge's,
// never a rejection of the contestant for it. A message-only channel that cannot be written
// (closed, or a pipe nobody reads) changes nothing; a verdict channel that cannot be written
// is a judge error.
enum JudgeBit : unsigned { K = 1, C = 2, E = 4, B = 8 };
constexpr const char* kJudgeOrder[] = {"kattis", "cms", "ejudge", "boca"};

struct HandedOver {
  const char* what;
  void (*change)(JudgeRun& run, const TestFolder& folder);
  int exits[4];          // kattis, cms, ejudge, boca; -1: the row is not about that judge
  const char* message;   // the start of the line the judge shows
  unsigned messageGone;  // judges whose message channel is the one taken away
  const char* score = "0.0";  // CMS's score line when it exits with 0
};

const std::string kCrossing = "0 5 10 5\n5 0 5 10\n";
constexpr const char* kWrong = "WA Неверный ответ Отрезки 1 и 2 пересекаются";
constexpr const char* kMissingOutput = "PE Неверный формат вывода Отсутствует файл ";

void MakeFolderOf(const std::string& file) {
  fs::remove(file);
  fs::create_directory(file);
}

const HandedOver kHandedOver[] = {
    // Message-only channels.
    {"standard output closed", [](JudgeRun& r, const TestFolder&) { r.standardOutputClosed = true; },
     {43, -1, 5, 6}, kWrong, B},
    {"standard output a pipe nobody reads", [](JudgeRun& r, const TestFolder&) { r.standardOutputBroken = true; },
     {43, -1, 5, 6}, kWrong, B},
    {"standard error closed", [](JudgeRun& r, const TestFolder&) { r.standardErrorClosed = true; },
     {43, 0, 5, 6}, kWrong, C | E},
    {"standard error a pipe nobody reads", [](JudgeRun& r, const TestFolder&) { r.standardErrorBroken = true; },
     {43, 0, 5, 6}, kWrong, C | E},
    {"both closed", [](JudgeRun& r, const TestFolder&) { r.standardOutputClosed = r.standardErrorClosed = true; },
     {43, 1, 5, 6}, kWrong, C | E | B},
    // CMS's score line carries the verdict.
    {"CMS: standard output closed", [](JudgeRun& r, const TestFolder&) { r.standardOutputClosed = true; },
     {-1, 1, -1, -1}, "ОШИБКА Ошибка записи в стандартный вывод", 0},
    {"CMS: standard output a pipe nobody reads", [](JudgeRun& r, const TestFolder&) { r.standardOutputBroken = true; },
     {-1, 1, -1, -1}, "ОШИБКА Ошибка записи в стандартный вывод", 0},
    // Standard input: the output for Kattis, unused by the others.
    {"standard input closed", [](JudgeRun& r, const TestFolder&) { r.standardInput = ""; },
     {1, 0, 5, 6}, nullptr, 0},
    {"Kattis: standard input a folder", [](JudgeRun& r, const TestFolder& f) { r.standardInput = f.root.path(); },
     {1, -1, -1, -1}, "ОШИБКА Ошибка чтения файла", 0},
    // The feedback folder, where Kattis's verdict travels.
    {"Kattis: feedback folder empty", [](JudgeRun& r, const TestFolder&) { r.arguments[2] = ""; },
     {1, -1, -1, -1}, "ОШИБКА Не указана папка для файлов отзыва", 0},
    {"Kattis: feedback folder missing",
     [](JudgeRun& r, const TestFolder& f) { r.arguments[2] = f.root.File("none") + "/"; },
     {1, -1, -1, -1}, "ОШИБКА Невозможно создать файл с результатом проверки ", 0},
    {"Kattis: feedback folder a file", [](JudgeRun& r, const TestFolder& f) { r.arguments[2] = f.files.input + "/"; },
     {1, -1, -1, -1}, "ОШИБКА Невозможно создать файл с результатом проверки ", 0},
    {"Kattis: feedback folder not writable",
     [](JudgeRun& r, const TestFolder& f) {
       fs::permissions(f.files.feedbackFolder, fs::perms(0555));
       r.dropPrivileges = true;
     },
     {1, -1, -1, -1}, "ОШИБКА Невозможно создать файл с результатом проверки ", 0},
    // The files named on the command line.
    {"input file missing", [](JudgeRun&, const TestFolder& f) { fs::remove(f.files.input); },
     {1, 1, 6, 43}, "ОШИБКА Отсутствует файл ", 0},
    {"input file a folder", [](JudgeRun&, const TestFolder& f) { MakeFolderOf(f.files.input); },
     {1, 1, 6, 43}, "ОШИБКА Ошибка чтения файла (", 0},
    {"answer file missing", [](JudgeRun&, const TestFolder& f) { fs::remove(f.files.answer); },
     {43, 0, 5, 6}, kWrong, 0},
    {"output file missing", [](JudgeRun&, const TestFolder& f) { fs::remove(f.files.output); },
     {-1, 0, 4, 5}, kMissingOutput, 0},
    {"output file a folder", [](JudgeRun&, const TestFolder& f) { MakeFolderOf(f.files.output); },
     {-1, 1, 6, 43}, "ОШИБКА Ошибка чтения файла (", 0},
    {"output file not readable",
     [](JudgeRun& r, const TestFolder& f) {
       fs::permissions(f.files.output, fs::perms::none);
       r.dropPrivileges = true;
     },
     {-1, 0, 4, 5}, kMissingOutput, 0},
};

// A verdict's line without its description.
std::string CommentOf(const std::string& line) {
  for (const std::string description : {"WA Неверный ответ ", "PE Неверный формат вывода "})
    if (line.starts_with(description)) return line.substr(description.size());
  return line;
}

// Where the judge would read the line: Kattis's feedback file, or its standard error when
// there is no file to read.
std::string LineShown(const Judge& judge, const JudgeOutcome& outcome, const TestFolder& folder) {
  if ((judge.form.verdictChannels & testing_support::InJudgeMessage) != 0 &&
      !fs::exists(folder.files.feedbackFolder + "/judgemessage.txt"))
    return FirstLine(outcome.standardError);
  return MessageOf(judge, outcome, folder);
}

TEST(Protocols, AJudgesFaultIsAJudgeErrorAndAMessageChannelNeverDecides) {
  // Nothing may reach the root of the file system; a file there from before proves nothing.
  const bool rootFilesBefore = fs::exists("/judgemessage.txt") || fs::exists("/judgeerror.txt");
  // A judge of the list this table has no column for stops the test.
  for (const Judge& judge : Judges())
    ASSERT_NE(std::find(std::begin(kJudgeOrder), std::end(kJudgeOrder), judge.name), std::end(kJudgeOrder)) << judge.name;
  for (const HandedOver& row : kHandedOver) {
    for (std::size_t j = 0; j < 4; ++j) {
      if (row.exits[j] < 0) continue;
      const Judge& judge = JudgeNamed(kJudgeOrder[j]);
      SCOPED_TRACE(std::string(row.what) + ", " + judge.name);
      const TestFolder folder(kSquare, kCrossing);
      JudgeRun run = judge.invocation(judge.program, folder.files);
      row.change(run, folder);
      const JudgeOutcome outcome = RunAsJudge(run);
      EXPECT_EQ(outcome.signal, 0);
      EXPECT_EQ(outcome.exitCode, row.exits[j]) << outcome.standardError << outcome.standardOutput;
      const bool judgeError = row.exits[j] == judge.form.checkerFailure;
      const std::string shown = LineShown(judge, outcome, folder);
      if ((row.messageGone & (1u << j)) == 0) {
        std::string expected = row.message != nullptr ? row.message
                               : judgeError          ? "ОШИБКА Стандартный ввод закрыт"
                                                     : kWrong;
        // A judge that names the verdict itself (ejudge) takes the comment alone.
        if (judge.form.commentAlone && !judgeError) expected = CommentOf(expected);
        EXPECT_TRUE(shown.starts_with(expected)) << shown;
      }
      if (judge.form.acceptedScore != nullptr && outcome.exitCode == 0) {
        EXPECT_EQ(FirstLine(outcome.standardOutput), row.score);
      }
      // A Kattis judge error is in judgeerror.txt too, wherever the folder takes files.
      if ((judge.form.failureChannels & testing_support::InJudgeError) != 0 && judgeError &&
          fs::exists(folder.files.feedbackFolder + "/judgemessage.txt")) {
        EXPECT_EQ(folder.Feedback("judgeerror.txt"), folder.Feedback("judgemessage.txt"));
      }
      EXPECT_TRUE(fs::is_empty(folder.files.workingDirectory));
      if (!rootFilesBefore) {
        EXPECT_FALSE(fs::exists("/judgemessage.txt") || fs::exists("/judgeerror.txt"));
      }
      fs::permissions(folder.files.feedbackFolder, fs::perms(0755));
    }
  }
}

// The native checker, compare-reals and the picture tools keep their exit codes when the
// standard error they write to is a pipe nobody reads, or closed; only the line is lost.
TEST(Protocols, EveryExecutableKeepsItsExitCodeWhenItsMessagePipeIsGone) {
  const TestFolder folder(kSquare, kCrossing);
  const std::string answer = folder.root.Write("numbers.txt", "1 2 1.5 4\n");
  const std::string output = folder.root.Write("other.txt", "1 2 1.6 4\n");
  const struct {
    const char* what;
    std::string program;
    std::vector<std::string> arguments;
    int exitCode;
  } runs[] = {
      {"checker, wrong answer", CHECKER_BINARY, {folder.files.input, folder.files.output, folder.files.answer}, 1},
      {"checker, broken test", CHECKER_BINARY, {folder.files.output, folder.files.output, folder.files.answer}, 5},
      {"checker, usage", CHECKER_BINARY, {folder.files.input}, 5},
      {"compare-reals, wrong answer", COMPARE_REALS_BINARY, {folder.files.input, output, answer}, 1},
      {"picture, unwritable picture", PICTURE_BINARY,
       {folder.files.input, folder.files.output, folder.root.File("none/p.svg")}, 1},
      {"picture-kattis, missing feedback folder", PICTURE_KATTIS_BINARY,
       {folder.files.input, folder.files.answer, folder.root.File("none") + "/"}, 1},
      {"picture, usage", PICTURE_BINARY, {folder.files.input}, 2},
      {"picture-kattis, usage", PICTURE_KATTIS_BINARY, {folder.files.input}, 2},
      // An empty name is no folder: nothing may land in the working directory instead.
      {"picture-kattis, empty feedback folder", PICTURE_KATTIS_BINARY, {folder.files.input, folder.files.answer, ""}, 2},
  };
  for (const auto& r : runs) {
    for (const bool broken : {true, false}) {
      SCOPED_TRACE(std::string(r.what) + (broken ? ", pipe nobody reads" : ", closed"));
      JudgeRun run(r.program, r.arguments);
      run.workingDirectory = folder.files.workingDirectory;
      run.standardErrorBroken = run.standardOutputBroken = broken;
      run.standardErrorClosed = run.standardOutputClosed = !broken;
      const JudgeOutcome outcome = RunAsJudge(run);
      EXPECT_EQ(outcome.signal, 0);
      EXPECT_EQ(outcome.exitCode, r.exitCode);
      EXPECT_TRUE(fs::is_empty(folder.files.workingDirectory));
    }
  }
  // The result file carries the native verdict: it is written whatever the console.
  JudgeRun withResult(CHECKER_BINARY, {folder.files.input, folder.files.output, folder.files.answer,
                                       folder.root.File("result.txt")});
  withResult.standardErrorBroken = true;
  EXPECT_EQ(RunAsJudge(withResult).exitCode, 0);
  EXPECT_EQ(ReadFileBytes(folder.root.File("result.txt")),
            testing_support::Cp866(".Result Number = 1\r\n.Result Description = WA Неверный ответ\r\n"
                                   ".Check Comments = Отрезки 1 и 2 пересекаются\r\n"));
}

}  // namespace
