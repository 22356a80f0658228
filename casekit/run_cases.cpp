// The case runner: a checker's executable on case folders, as its protocol's judge runs it.
//   checklib-cases <protocol> <executable> <case folder or folder of cases> [<expected folder name>]
// <protocol> is native or a judge's suffix in the list of judges; the folders are read as
// case_runs.h says. A folder of cases runs those of its folders that are cases under the
// protocol (a verdict; natively also <expected folder name>/). Exit code 0 when every case held, 1 when one did not (each difference on
// standard error), 2 for a wrong command line or a judge the runner has no facts of.
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <filesystem>
#include <string>
#include <vector>

#include "casekit/case_checks.h"
#include "casekit/case_folders.h"
#include "casekit/case_runs.h"

namespace {

namespace fs = std::filesystem;
using testing_support::CaseChecks;

// A folder is a case when it holds what a case expects under the protocol: a verdict, or
// natively the folder of its kept bytes (as checklib_add_cases registers them).
bool IsCase(const fs::path& folder, const std::string& protocol, const std::string& expectedName) {
  return fs::exists(folder / "verdict") || (protocol == "native" && fs::is_directory(folder / expectedName));
}

void RunCase(CaseChecks& checks, const std::string& protocol, const std::string& executable, const fs::path& caseDir,
             const std::string& expectedName) {
  CaseChecks::Place place(checks, caseDir.filename().string() + " (" + protocol + ")");
  try {
    if (protocol == "native") return testing_support::RunNativeCase(checks, executable, caseDir, expectedName);
#if defined(_WIN32)
    // The judges' runs close and break streams and give a bare environment as Linux judges do.
    checks.Fail("the judges' runs are Linux's");
#else
    testing_support::RunJudgeCase(checks, protocol, executable, caseDir);
#endif
  } catch (const std::invalid_argument&) {
    throw;  // a judge without its facts: no case can run
  } catch (const std::exception& error) {
    checks.Fail(error.what());  // bytes no code page holds, a program that cannot start
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr,
                 "usage: %s <protocol> <executable> <case folder or folder of cases> [<expected folder name>]\n",
                 argv[0]);
    return 2;
  }
  const std::string protocol = argv[1];
  const std::string executable = fs::absolute(argv[2]).string();  // the run is in another folder
  const fs::path folder = fs::absolute(argv[3]);
  const std::string expectedName = argc == 5 ? argv[4] : "expected";
  CaseChecks checks;
  try {
    if (!fs::is_directory(folder)) {
      std::fprintf(stderr, "no folder %s\n", folder.string().c_str());
      return 2;
    }
    std::vector<fs::path> cases;
    if (IsCase(folder, protocol, expectedName)) {
      cases.push_back(folder);
    } else {
      for (const std::string& name : testing_support::CaseFolderNames(folder.string()))
        if (IsCase(folder / name, protocol, expectedName)) cases.push_back(folder / name);
    }
    if (cases.empty()) {
      std::fprintf(stderr, "no case in %s\n", folder.string().c_str());
      return 2;
    }
    for (const fs::path& caseDir : cases) RunCase(checks, protocol, executable, caseDir, expectedName);
    std::printf("%zu case%s under %s: %s\n", cases.size(), cases.size() == 1 ? "" : "s", protocol.c_str(),
                checks.failures() == 0 ? "passed" : "FAILED");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 2;
  }
  if (testing_support::UpdatingCases()) std::printf("expected files rewritten\n");
  return checks.failures() == 0 ? 0 : 1;
}
