#include "casekit/judges.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace testing_support {
namespace {

JudgeRun Kattis(const std::string& program, const JudgeFiles& files) {
  JudgeRun run(program, {files.input, files.answer, files.feedbackFolder + "/"});
  run.standardInput = files.output;
  run.workingDirectory = files.workingDirectory;
  return run;
}

JudgeRun Cms(const std::string& program, const JudgeFiles& files) {
  JudgeRun run(program, {files.input, files.answer, files.output});
  run.workingDirectory = files.workingDirectory;
  return run;
}

JudgeRun Ejudge(const std::string& program, const JudgeFiles& files) {
  JudgeRun run(program, {files.input, files.output, files.answer});
  run.workingDirectory = files.workingDirectory;
  run.environment.push_back("EJUDGE=1");
  return run;
}

// CMS's BatchAndOutput task type adds how the test was judged (BatchAndOutput.py 152-156).
JudgeRun CmsWith(const std::string& program, const JudgeFiles& files, const char* kind) {
  JudgeRun run = Cms(program, files);
  run.arguments.push_back(kind);
  return run;
}

// ejudge's use_info and use_tgz add an info file, and an archive folder and a working folder,
// behind the answer (run_common.c 2748-2758). Stand-ins: the test's input for the info file,
// and for the archive folder the empty feedback folder, which the run must leave empty.
JudgeRun EjudgeWith(const std::string& program, const JudgeFiles& files, bool info, bool archive) {
  JudgeRun run = Ejudge(program, files);
  if (info) run.arguments.push_back(files.input);
  if (archive) run.arguments.insert(run.arguments.end(), {files.feedbackFolder, files.workingDirectory});
  return run;
}

const std::vector<JudgeVariant> kCmsVariants = {
    {"BatchAndOutput, a batch test", [](const std::string& p, const JudgeFiles& f) { return CmsWith(p, f, "batch"); }},
    {"BatchAndOutput, an output-only test",
     [](const std::string& p, const JudgeFiles& f) { return CmsWith(p, f, "outputonly"); }},
};
const std::vector<JudgeVariant> kEjudgeVariants = {
    {"use_info", [](const std::string& p, const JudgeFiles& f) { return EjudgeWith(p, f, true, false); }},
    {"use_tgz", [](const std::string& p, const JudgeFiles& f) { return EjudgeWith(p, f, false, true); }},
    {"use_info, use_tgz", [](const std::string& p, const JudgeFiles& f) { return EjudgeWith(p, f, true, true); }},
};

JudgeRun Boca(const std::string& program, const JudgeFiles& files) {
  JudgeRun run(program, {files.output, files.answer, files.input});
  run.workingDirectory = files.workingDirectory;
  return run;
}

// The machine's (or, for ejudge, the problem's checker_env) environment: CHECKLIB_LANG.
void EnglishByEnvironment(JudgeRun& run) { run.environment.push_back("CHECKLIB_LANG=en"); }

}  // namespace

std::vector<Judge> AllJudges(const std::string& programs) {
  using enum Recorded;
  // How each judging system runs a checker, records its run and expects its bytes (exit codes
  // of accepted, wrong answer, presentation error and checker failure; channels of a verdict
  // and of a failure; comment alone; score lines; a long line cut), by the list's suffix.
  const Judge known[] = {
      {"kattis", "", Kattis, KattisRecord, WrongAnswer, JudgeError, Unchanged, EnglishByEnvironment,
       {42, 43, 43, 1, InJudgeMessage, InJudgeMessage | InJudgeError | OnStandardError, false, nullptr, nullptr, false}},
      {"cms", "", Cms, CmsRecord, WrongAnswer, JudgeError, Unchanged, nullptr,
       {0, 0, 0, 1, OnStandardError, OnStandardError, false, "1.0", "0.0", false}, kCmsVariants},
      {"ejudge", "", Ejudge, EjudgeRecord, PresentationError, JudgeError, EjudgeComment, EnglishByEnvironment,
       {0, 5, 4, 6, OnStandardError, OnStandardError, true, nullptr, nullptr, false}, kEjudgeVariants},
      {"boca", "", Boca, BocaRecord, PresentationError, RuntimeError, BocaEscaped, EnglishByEnvironment,
       {4, 6, 5, 43, OnStandardOutput, OnStandardOutput, false, nullptr, nullptr, true}},
  };
  std::vector<Judge> judges;
  std::size_t from = 0;
  while (from < programs.size()) {
    std::size_t end = programs.find('|', from);
    if (end == std::string::npos) end = programs.size();
    const std::string entry = programs.substr(from, end - from);
    from = end + 1;
    const std::size_t equals = entry.find('=');
    if (equals == std::string::npos) throw std::invalid_argument("not <judge>=<program>: " + entry);
    const std::string name = entry.substr(0, equals);
    const Judge* judge = std::find_if(std::begin(known), std::end(known), [&](const Judge& j) { return j.name == name; });
    if (judge == std::end(known)) throw std::invalid_argument("no invocation or model for the judge " + name);
    judges.push_back(*judge);
    judges.back().program = entry.substr(equals + 1);
  }
  return judges;
}

}  // namespace testing_support
