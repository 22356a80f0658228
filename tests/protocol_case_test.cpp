// The protocol executables end to end, each run exactly as its judging system runs it
// (support/judges.h):
//   protocol_case_test [<checker-<judge> executable> <cases folder>] [GoogleTest flags]
// Without arguments, the four executables of this build run on protocol_cases/; with them,
// the one executable runs as its judge (named by the executable: checker-kattis and
// compare-reals-kattis are kattis).
// Each folder of cases is one test: input.txt, output.txt and answer.txt (any but output.txt
// may be missing), and what the checker must say, once for every judge:
//   verdict   accepted, wrong-answer, presentation-error or checker-failure
//   message   the checker's line: a verdict's heading and, on a line of its own, its comment;
//             or the whole line where it has no comment (accepted, a checker failure)
//   message.en  likewise for the same run in English, chosen as the judge lets a run choose
//             (CHECKLIB_LANG); a judge that lets no run choose (CMS) must give the bytes of
//             message instead
// Each judge's exit code and every byte it reads (standard output and error, the Kattis
// feedback folder's files, and no others) are derived from these by the judge's form
// (support/judges.h: its exit codes, channels, score line, whether it takes the comment
// alone). Where a judge's bytes differ from that form (BOCA's cut line, the line a checker
// failure adds), expected/<judge>/ (expected.en/<judge>/) keeps them, each file in place of
// its derived part:
//   exit      the exit code
//   stdout    standard output, byte for byte
//   stderr    standard error, likewise
//   feedback/ (kattis) every file the feedback folder must hold afterwards, and no others
// The temporary folder of the run reads as {root} in the expected bytes.
// A judge's other command lines for the same test (CMS's BatchAndOutput, ejudge's use_info
// and use_tgz: the judge's variants) must give the same exit code and bytes.
// Every run also keeps the rules the judging systems themselves impose (JudgeRules), and
// its judge model's record must hold:
//   verdict   what each judge files, as its row says it files the case's verdict
//   reason    (reason.en) the words that must reach the judge's record, as the judge shows
//             them: the team's text for a verdict (ejudge: in the comment's first 120
//             bytes; BOCA: in the answer, escaped), staff's for a checker failure
// CHECKLIB_UPDATE_CASES=1 rewrites expected/ from the actual runs, keeping only the files the
// derivation does not reproduce, for review in git diff.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/support/case_folders.h"
#include "tests/support/judge_rules.h"
#include "tests/support/judges.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Judge;
using testing_support::JudgeFiles;
using testing_support::JudgeOutcome;
using testing_support::ReadFileBytes;

struct Observed {
  JudgeOutcome outcome;
  std::map<std::string, std::string> feedback;  // file name -> bytes
  std::vector<std::string> workingDirectoryFiles;
  std::string teamOutput;
};

std::string Replaced(std::string bytes, const std::string& from, const std::string& to) {
  for (std::size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size()))
    bytes.replace(at, from.size(), to);
  return bytes;
}

std::vector<std::string> FileNames(const fs::path& folder) {
  std::vector<std::string> names;
  if (fs::is_directory(folder))
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The language of no choice (expected/), and English (expected.en/, where the case has it),
// chosen as the judge lets a run choose.
struct LanguageRun {
  bool english;
  const char* expected;  // the folder of the expected files
  const char* reason;    // the case's file of the reason's words
  const char* message;   // the case's file of the checker's line
};
constexpr LanguageRun kLanguageRuns[] = {{false, "expected", "reason", "message"},
                                         {true, "expected.en", "reason.en", "message.en"}};

using Invocation = testing_support::JudgeRun (*)(const std::string& program, const JudgeFiles& files);

Observed RunCase(const Judge& judge, const fs::path& caseDir, const LanguageRun& language, Invocation invocation) {
  testing_support::TempDir root;
  const fs::path test = fs::path(root.path()) / "test";
  fs::create_directories(test);
  fs::create_directories(fs::path(root.path()) / "feedback");
  fs::create_directories(fs::path(root.path()) / "work");
  for (const char* name : {"input.txt", "output.txt", "answer.txt"})
    if (fs::exists(caseDir / name)) fs::copy_file(caseDir / name, test / name);
  const JudgeFiles files{(test / "input.txt").string(), (test / "output.txt").string(), (test / "answer.txt").string(),
                         root.File("feedback"), root.File("work")};

  Observed observed;
  testing_support::JudgeRun run = invocation(judge.program, files);
  // A judge that lets no run choose still runs on a machine whose environment may say so.
  if (language.english) {
    if (judge.chooseEnglish != nullptr) judge.chooseEnglish(run);
    else run.environment.push_back("CHECKLIB_LANG=en");
  }
  observed.outcome = testing_support::RunAsJudge(run);
  if (fs::exists(files.output)) observed.teamOutput = ReadFileBytes(files.output);
  observed.outcome.standardOutput = Replaced(observed.outcome.standardOutput, root.path(), "{root}");
  observed.outcome.standardError = Replaced(observed.outcome.standardError, root.path(), "{root}");
  for (const std::string& name : FileNames(files.feedbackFolder))
    observed.feedback[name] = Replaced(ReadFileBytes(files.feedbackFolder + "/" + name), root.path(), "{root}");
  observed.workingDirectoryFiles = FileNames(files.workingDirectory);
  return observed;
}

std::string LineAt(const std::string& bytes, bool last) {
  std::string text = bytes;
  if (!text.empty() && text.back() == '\n') text.pop_back();
  const std::size_t cut = last ? text.rfind('\n') : text.find('\n');
  if (cut == std::string::npos) return text;
  return last ? text.substr(cut + 1) : text.substr(0, cut);
}

// What the judging systems require of any run, whatever the verdict.
void ExpectJudgeRules(const std::string& judge, const Observed& observed) {
  const JudgeOutcome& outcome = observed.outcome;
  EXPECT_EQ(outcome.signal, 0);
  EXPECT_TRUE(observed.workingDirectoryFiles.empty()) << "wrote into the judge's working directory";
  EXPECT_NO_THROW(testing_support::DecodeUtf8(outcome.standardOutput));
  EXPECT_NO_THROW(testing_support::DecodeUtf8(outcome.standardError));
  if (judge == "kattis") {
    EXPECT_TRUE(outcome.exitCode == 42 || outcome.exitCode == 43 || outcome.exitCode == 1) << outcome.exitCode;
    EXPECT_EQ(observed.feedback.count("score.txt"), 0u);
    EXPECT_EQ(observed.feedback.count("teammessage.txt"), 0u);
    for (const auto& [name, bytes] : observed.feedback) EXPECT_NO_THROW(testing_support::DecodeUtf8(bytes)) << name;
  } else {
    EXPECT_TRUE(observed.feedback.empty());
  }
  if (judge == "cms") {
    for (const char32_t c : testing_support::DecodeUtf8(LineAt(outcome.standardError, false)))
      EXPECT_FALSE(testing_support::CmsRefuses(c)) << "U+" << std::hex << static_cast<unsigned>(c);
    if (outcome.exitCode == 0) {
      const std::string score = LineAt(outcome.standardOutput, false);
      EXPECT_TRUE(score == "1.0" || score == "0.0") << score;
    }
  }
  if (judge == "boca") {
    // Never cut by BOCA: escaped, behind its longest prefix, within its 200 bytes.
    const std::string last = LineAt(outcome.standardOutput, true);
    EXPECT_LE(std::string("(Presentation error)").size() + testing_support::BocaEscaped(last).size(), 200u) << last;
  }
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

testing_support::JudgeRecord RecordOf(const Judge& judge, const Observed& observed) {
  return judge.model({observed.outcome, observed.feedback, observed.teamOutput});
}

std::string WithoutLineEnd(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// The case's verdict as this judge files it.
testing_support::Recorded Filed(const Judge& judge, const std::string& verdict) {
  using testing_support::Recorded;
  if (verdict == "accepted") return Recorded::Accepted;
  if (verdict == "wrong-answer") return Recorded::WrongAnswer;
  if (verdict == "presentation-error") return judge.presentationError;
  if (verdict == "checker-failure") return judge.checkerFailure;
  ADD_FAILURE() << "unknown verdict " << verdict;
  return Recorded::JudgeError;
}

// What the judge's model says it records: the case's verdict, stored, with its reason where
// a person would read it.
void ExpectRecorded(const Judge& judge, const testing_support::JudgeRecord& record, const fs::path& caseDir,
                    const char* reasonFile) {
  EXPECT_TRUE(record.storable) << "the judge cannot store this record";
  if (!fs::exists(caseDir / "verdict")) return;
  const std::string verdict = WithoutLineEnd(ReadFileBytes(caseDir / "verdict"));
  EXPECT_EQ(testing_support::RecordedName(record.verdict), std::string(testing_support::RecordedName(Filed(judge, verdict))));
  if (!fs::exists(caseDir / reasonFile)) return;
  const std::string reason = WithoutLineEnd(ReadFileBytes(caseDir / reasonFile));
  // CMS keeps a failing checker's text nowhere but the sandbox: there is nothing to read.
  if (record.reasonRead.empty() && verdict == "checker-failure") return;
  // Staff read the checker's bytes; the team, the text as the judge shows it.
  const std::string shown = verdict == "checker-failure" ? reason : judge.shown(reason);
  EXPECT_NE(record.reasonRead.find(shown), std::string::npos) << record.reasonRead;
}

// A judge's expected bytes, derived from the case's line as the judge's form places it, or
// read from a kept file where the judge's bytes differ from that form.
struct Expected {
  int exitCode = 0;
  std::string standardOutput;
  std::string standardError;
  std::map<std::string, std::string> feedback;
};

// The case's message file holds the checker's line: a verdict's heading and, on a line of its
// own, its comment (the line is the two joined by a space); or the whole line, where it has
// no comment (accepted, a checker failure).
Expected Derived(const testing_support::JudgeForm& form, const std::string& message, const std::string& verdictFile) {
  const std::string verdict = WithoutLineEnd(verdictFile);
  const std::string text = WithoutLineEnd(message);
  const std::size_t cut = text.find('\n');
  const std::string line = cut == std::string::npos ? text : text.substr(0, cut) + " " + text.substr(cut + 1);
  const bool failure = verdict == "checker-failure";
  Expected expected;
  expected.exitCode = failure                         ? form.checkerFailure
                      : verdict == "accepted"         ? form.accepted
                      : verdict == "wrong-answer"     ? form.wrongAnswer
                      : verdict == "presentation-error" ? form.presentationError
                                                      : -1;
  EXPECT_NE(expected.exitCode, -1) << "unknown verdict " << verdict;
  const std::string shown =
      (!failure && form.commentAlone && cut != std::string::npos ? text.substr(cut + 1) : line) + "\n";
  const unsigned channels = failure ? form.failureChannels : form.verdictChannels;
  const char* score = failure ? nullptr : verdict == "accepted" ? form.acceptedScore : form.rejectedScore;
  if (score != nullptr) expected.standardOutput = std::string(score) + "\n";
  if (channels & testing_support::OnStandardOutput) expected.standardOutput += shown;
  if (channels & testing_support::OnStandardError) expected.standardError = shown;
  if (channels & testing_support::InJudgeMessage) expected.feedback["judgemessage.txt"] = shown;
  if (channels & testing_support::InJudgeError) expected.feedback["judgeerror.txt"] = shown;
  return expected;
}

// The kept files of expected/<judge>/, each in place of its derived part: exit, stdout,
// stderr, feedback/ (the folder's whole contents).
Expected WithKeptFiles(Expected expected, const fs::path& folder) {
  if (fs::exists(folder / "exit")) expected.exitCode = std::stoi(ReadFileBytes(folder / "exit"));
  if (fs::exists(folder / "stdout")) expected.standardOutput = ReadFileBytes(folder / "stdout");
  if (fs::exists(folder / "stderr")) expected.standardError = ReadFileBytes(folder / "stderr");
  if (fs::is_directory(folder / "feedback")) {
    expected.feedback.clear();
    for (const std::string& name : FileNames(folder / "feedback"))
      expected.feedback[name] = ReadFileBytes(folder / "feedback" / name);
  }
  return expected;
}

// Only what the derivation does not reproduce.
void WriteDifferences(const fs::path& folder, const Expected& derived, const Observed& observed) {
  if (observed.outcome.exitCode != derived.exitCode)
    WriteBytes(folder / "exit", std::to_string(observed.outcome.exitCode) + "\n");
  if (observed.outcome.standardOutput != derived.standardOutput)
    WriteBytes(folder / "stdout", observed.outcome.standardOutput);
  if (observed.outcome.standardError != derived.standardError)
    WriteBytes(folder / "stderr", observed.outcome.standardError);
  if (observed.feedback != derived.feedback) {
    fs::create_directories(folder / "feedback");
    for (const auto& [name, bytes] : observed.feedback) WriteBytes(folder / "feedback" / name, bytes);
  }
}

// From the command line, before GoogleTest asks for the cases.
std::string onlyExecutable;
std::string casesFolder = PROTOCOL_CASES_DIR;

std::vector<Judge> Judges() {
  std::vector<Judge> judges = testing_support::AllJudges(JUDGE_PROGRAMS);
  if (onlyExecutable.empty()) return judges;
  // Any checker's executables: <checker>-kattis and so on.
  const std::string name = fs::path(onlyExecutable).stem().string();
  std::erase_if(judges, [&](const Judge& judge) { return !name.ends_with("-" + judge.name); });
  for (Judge& judge : judges) judge.program = onlyExecutable;
  return judges;
}

std::vector<std::string> CaseNames() { return testing_support::CaseFolderNames(casesFolder); }

class ProtocolCase : public ::testing::TestWithParam<std::string> {};

TEST_P(ProtocolCase, RunsAsEachJudgeRunsIt) {
  const fs::path caseDir = fs::path(casesFolder) / GetParam();
  ASSERT_FALSE(Judges().empty()) << "no judge runs " << onlyExecutable;
  const bool updating = testing_support::UpdatingCases();
  for (const LanguageRun& language : kLanguageRuns) {
    if (!fs::exists(caseDir / language.message)) continue;
    SCOPED_TRACE(language.expected);
    for (const Judge& judge : Judges()) {
      SCOPED_TRACE(judge.name);
      const Observed observed = RunCase(judge, caseDir, language, judge.invocation);
      ExpectJudgeRules(judge.name, observed);
      const testing_support::JudgeRecord record = RecordOf(judge, observed);
      // A run in English the judge cannot choose is the run of no choice.
      const bool chosen = !language.english || judge.chooseEnglish != nullptr;
      ExpectRecorded(judge, record, caseDir, chosen ? language.reason : kLanguageRuns[0].reason);
      const fs::path expected = caseDir / (chosen ? language.expected : "expected") / judge.name;
      const Expected derived = Derived(judge.form, ReadFileBytes(caseDir / (chosen ? language.message : "message")),
                                       ReadFileBytes(caseDir / "verdict"));
      if (updating) {
        if (!chosen) {
          fs::remove_all(caseDir / language.expected / judge.name);
          continue;
        }
        fs::remove_all(expected);
        WriteDifferences(expected, derived, observed);
        continue;
      }
      const Expected wanted = WithKeptFiles(derived, expected);
      EXPECT_EQ(observed.outcome.exitCode, wanted.exitCode);
      EXPECT_EQ(observed.outcome.standardOutput, wanted.standardOutput);
      EXPECT_EQ(observed.outcome.standardError, wanted.standardError);
      EXPECT_EQ(observed.feedback, wanted.feedback);
      // The judge's other command lines for the same test judge alike.
      for (const testing_support::JudgeVariant& variant : judge.variants) {
        SCOPED_TRACE(variant.setting);
        const Observed other = RunCase(judge, caseDir, language, variant.invocation);
        EXPECT_EQ(other.outcome.exitCode, observed.outcome.exitCode);
        EXPECT_EQ(other.outcome.standardOutput, observed.outcome.standardOutput);
        EXPECT_EQ(other.outcome.standardError, observed.outcome.standardError);
        EXPECT_TRUE(other.feedback.empty() && other.workingDirectoryFiles.empty()) << "wrote into the judge's folders";
      }
    }
  }
  if (updating) {
    for (const LanguageRun& language : kLanguageRuns)
      if (fs::is_directory(caseDir / language.expected) && fs::is_empty(caseDir / language.expected))
        fs::remove(caseDir / language.expected);
    GTEST_SKIP() << "expected files rewritten";
  }
}

INSTANTIATE_TEST_SUITE_P(Protocols, ProtocolCase, ::testing::ValuesIn(CaseNames()), [](const auto& info) {
  return testing_support::TestNameOfCase(info.param);
});

}  // namespace

int main(int argc, char** argv) {
  // Read before GoogleTest's start, which already asks for the cases of the folder.
  if (argc >= 3 && argv[1][0] != '-') {
    onlyExecutable = fs::absolute(argv[1]).string();
    casesFolder = argv[2];
  }
  ::testing::InitGoogleTest(&argc, argv);
  if (argc != 1 && argc != 3) {
    std::fprintf(stderr, "usage: %s [<checker-<judge> executable> <cases folder>] [GoogleTest flags]\n", argv[0]);
    return 2;
  }
  return RUN_ALL_TESTS();
}
