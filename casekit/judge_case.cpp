#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "casekit/case_folders.h"
#include "casekit/case_runs.h"
#include "casekit/judge_rules.h"
#include "casekit/judges.h"
#include "casekit/temp_dir.h"

namespace testing_support {

namespace {

namespace fs = std::filesystem;

struct Observed {
  JudgeOutcome outcome;
  std::map<std::string, std::string> feedback;  // file name -> bytes
  std::vector<std::string> workingDirectoryFiles;
  std::string teamOutput;
};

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

using Invocation = JudgeRun (*)(const std::string& program, const JudgeFiles& files);

Observed RunCase(const Judge& judge, const fs::path& caseDir, const LanguageRun& language, Invocation invocation) {
  TempDir root;
  const fs::path test = fs::path(root.path()) / "test";
  fs::create_directories(test);
  fs::create_directories(fs::path(root.path()) / "feedback");
  fs::create_directories(fs::path(root.path()) / "work");
  for (const char* name : {"input.txt", "output.txt", "answer.txt"})
    if (fs::exists(caseDir / name)) fs::copy_file(caseDir / name, test / name);
  const JudgeFiles files{(test / "input.txt").string(), (test / "output.txt").string(), (test / "answer.txt").string(),
                         root.File("feedback"), root.File("work")};

  Observed observed;
  JudgeRun run = invocation(judge.program, files);
  // A judge that lets no run choose still runs on a machine whose environment may say so.
  if (language.english) {
    if (judge.chooseEnglish != nullptr) judge.chooseEnglish(run);
    else run.environment.push_back("CHECKLIB_LANG=en");
  }
  observed.outcome = RunAsJudge(run);
  if (fs::exists(files.output)) observed.teamOutput = ReadFileBytes(files.output);
  observed.outcome.standardOutput = Replaced(observed.outcome.standardOutput, root.path(), "{root}");
  observed.outcome.standardError = Replaced(observed.outcome.standardError, root.path(), "{root}");
  for (const std::string& name : FileNames(files.feedbackFolder))
    observed.feedback[name] = Replaced(ReadFileBytes(files.feedbackFolder + "/" + name), root.path(), "{root}");
  observed.workingDirectoryFiles = FileNames(files.workingDirectory);
  return observed;
}

std::string CodePoint(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

std::string LineAt(const std::string& bytes, bool last) {
  std::string text = bytes;
  if (!text.empty() && text.back() == '\n') text.pop_back();
  const std::size_t cut = last ? text.rfind('\n') : text.find('\n');
  if (cut == std::string::npos) return text;
  return last ? text.substr(cut + 1) : text.substr(0, cut);
}

// What the judging systems require of any run, whatever the verdict.
void ExpectJudgeRules(CaseChecks& checks, const std::string& judge, const Observed& observed) {
  const JudgeOutcome& outcome = observed.outcome;
  checks.Equal("signal", 0, outcome.signal);
  checks.True(observed.workingDirectoryFiles.empty(), "wrote into the judge's working directory");
  checks.True(ValidUtf8(outcome.standardOutput), "standard output is not UTF-8");
  checks.True(ValidUtf8(outcome.standardError), "standard error is not UTF-8");
  if (judge == "kattis") {
    checks.True(outcome.exitCode == 42 || outcome.exitCode == 43 || outcome.exitCode == 1,
                "exit code " + std::to_string(outcome.exitCode) + " is none of 42, 43, 1");
    checks.True(observed.feedback.count("score.txt") == 0, "score.txt written");
    checks.True(observed.feedback.count("teammessage.txt") == 0, "teammessage.txt written");
    for (const auto& [name, bytes] : observed.feedback) checks.True(ValidUtf8(bytes), name + " is not UTF-8");
  } else {
    checks.True(observed.feedback.empty(), "wrote into the feedback folder");
  }
  if (judge == "cms") {
    const std::string message = LineAt(outcome.standardError, false);
    if (ValidUtf8(message))
      for (const char32_t c : DecodeUtf8(message))
        checks.True(!CmsRefuses(c), "CMS refuses the character " + CodePoint(c));
    if (outcome.exitCode == 0) {
      const std::string score = LineAt(outcome.standardOutput, false);
      checks.True(score == "1.0" || score == "0.0", "score line " + Quoted(score));
    }
  }
  if (judge == "boca") {
    // Never cut by BOCA: escaped, behind its longest prefix, within its 200 bytes.
    const std::string last = LineAt(outcome.standardOutput, true);
    checks.True(std::string("(Presentation error)").size() + BocaEscaped(last).size() <= 200u,
                "BOCA cuts the line " + Quoted(last));
  }
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

JudgeRecord RecordOf(const Judge& judge, const Observed& observed) {
  return judge.model({observed.outcome, observed.feedback, observed.teamOutput});
}

// The case's verdict as this judge files it.
Recorded Filed(CaseChecks& checks, const Judge& judge, const std::string& verdict) {
  if (verdict == "accepted") return Recorded::Accepted;
  if (verdict == "wrong-answer") return Recorded::WrongAnswer;
  if (verdict == "presentation-error") return judge.presentationError;
  if (verdict == "checker-failure") return judge.checkerFailure;
  checks.Fail("unknown verdict " + verdict);
  return Recorded::JudgeError;
}

// What the judge's model says it records: the case's verdict, stored, with its reason where
// a person would read it.
void ExpectRecorded(CaseChecks& checks, const Judge& judge, const JudgeRecord& record, const fs::path& caseDir,
                    const char* reasonFile) {
  checks.True(record.storable, "the judge cannot store this record");
  if (!fs::exists(caseDir / "verdict")) return;
  const std::string verdict = WithoutLineEnd(ReadFileBytes(caseDir / "verdict"));
  checks.Equal("what the judge records", RecordedName(Filed(checks, judge, verdict)), RecordedName(record.verdict));
  if (!fs::exists(caseDir / reasonFile)) return;
  const std::string reason = WithoutLineEnd(ReadFileBytes(caseDir / reasonFile));
  // CMS keeps a failing checker's text nowhere but the sandbox: there is nothing to read.
  if (record.reasonRead.empty() && verdict == "checker-failure") return;
  // Staff read the checker's bytes; the team, the text as the judge shows it.
  const std::string shown = verdict == "checker-failure" ? reason : judge.shown(reason);
  checks.True(record.reasonRead.find(shown) != std::string::npos,
              "the record's reason " + Quoted(record.reasonRead) + " lacks " + Quoted(shown));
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
Expected Derived(CaseChecks& checks, const JudgeForm& form, const std::string& message, const std::string& verdictFile) {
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
  if (expected.exitCode == -1) checks.Fail("unknown verdict " + verdict);
  const std::string shown =
      (!failure && form.commentAlone && cut != std::string::npos ? text.substr(cut + 1) : line) + "\n";
  const unsigned channels = failure ? form.failureChannels : form.verdictChannels;
  const char* score = failure ? nullptr : verdict == "accepted" ? form.acceptedScore : form.rejectedScore;
  if (score != nullptr) expected.standardOutput = std::string(score) + "\n";
  if (channels & OnStandardOutput) expected.standardOutput += shown;
  if (channels & OnStandardError) expected.standardError = shown;
  if (channels & InJudgeMessage) expected.feedback["judgemessage.txt"] = shown;
  if (channels & InJudgeError) expected.feedback["judgeerror.txt"] = shown;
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

// The judge's other command lines for the same test (CMS's BatchAndOutput, ejudge's use_info
// and use_tgz) judge as its usual one did, byte for byte, and write into none of its folders.
void ExpectVariantsAlike(CaseChecks& checks, const Judge& judge, const fs::path& caseDir, const LanguageRun& language,
                         const Observed& usual) {
  for (const JudgeVariant& variant : judge.variants) {
    CaseChecks::Place place(checks, variant.setting);
    const Observed other = RunCase(judge, caseDir, language, variant.invocation);
    checks.Equal("exit code", usual.outcome.exitCode, other.outcome.exitCode);
    checks.Equal("standard output", usual.outcome.standardOutput, other.outcome.standardOutput);
    checks.Equal("standard error", usual.outcome.standardError, other.outcome.standardError);
    checks.Equal("feedback folder", {}, other.feedback);
    if (!other.workingDirectoryFiles.empty()) checks.Fail("wrote into the judge's working folder");
  }
}

}  // namespace

void RunJudgeCase(CaseChecks& checks, const std::string& judgeName, const std::string& executable,
                  const fs::path& caseDir) {
  // A judge of the list without its facts (judges.h) stops here.
  const Judge judge = AllJudges(judgeName + "=" + executable).front();
  if (!fs::exists(caseDir / "verdict")) return checks.Fail("no verdict");
  const bool updating = UpdatingCases();
  // A case with no message at all is its verdict alone: one run, its exit code and record.
  const bool verdictAlone = !fs::exists(caseDir / kLanguageRuns[0].message) && !fs::exists(caseDir / kLanguageRuns[1].message);
  for (const LanguageRun& language : kLanguageRuns) {
    if (!fs::exists(caseDir / language.message) && !(verdictAlone && !language.english)) continue;
    CaseChecks::Place place(checks, language.expected);
    const Observed observed = RunCase(judge, caseDir, language, judge.invocation);
    ExpectJudgeRules(checks, judge.name, observed);
    if (!updating) ExpectVariantsAlike(checks, judge, caseDir, language, observed);
    const JudgeRecord record = RecordOf(judge, observed);
    // A run in English the judge cannot choose is the run of no choice.
    const bool chosen = !language.english || judge.chooseEnglish != nullptr;
    ExpectRecorded(checks, judge, record, caseDir, chosen ? language.reason : kLanguageRuns[0].reason);
    const fs::path expected = caseDir / (chosen ? language.expected : "expected") / judge.name;
    const Expected derived = Derived(checks, judge.form, ReadFileBytes(caseDir / (chosen ? language.message : "message")),
                                     ReadFileBytes(caseDir / "verdict"));
    if (verdictAlone) {
      checks.Equal("exit code", derived.exitCode, observed.outcome.exitCode);
      continue;
    }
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
    checks.Equal("exit code", wanted.exitCode, observed.outcome.exitCode);
    checks.Equal("standard output", wanted.standardOutput, observed.outcome.standardOutput);
    checks.Equal("standard error", wanted.standardError, observed.outcome.standardError);
    checks.Equal("feedback folder", wanted.feedback, observed.feedback);
  }
  if (updating)
    for (const LanguageRun& language : kLanguageRuns)
      if (fs::is_directory(caseDir / language.expected) && fs::is_empty(caseDir / language.expected))
        fs::remove(caseDir / language.expected);
}

}  // namespace testing_support
