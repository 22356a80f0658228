#pragma once
// The end-to-end cases of a suite, one folder each, their names as test names, and the small
// text helpers the case runs share.
#include <string>
#include <vector>

namespace testing_support {

// The names of the folders inside `casesFolder`, sorted, so the cases run in one order everywhere.
std::vector<std::string> CaseFolderNames(const std::string& casesFolder);

// Every character but a letter or digit becomes '_', which is all GoogleTest accepts.
std::string TestNameOfCase(std::string caseName);

// Whether a case runner rewrites the expected files from the actual runs (for review in git
// diff): CHECKLIB_UPDATE_CASES=1. The older name CHECKER_UPDATE_CASES=1 is still taken, with a
// note on standard error.
bool UpdatingCases();

// The bytes without the line feeds and carriage returns at their end.
std::string WithoutLineEnd(std::string text);

// Every occurrence of `from` replaced by `to`.
std::string Replaced(std::string bytes, const std::string& from, const std::string& to);

}  // namespace testing_support
