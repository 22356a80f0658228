#pragma once
// The end-to-end cases of a suite, one folder each, and their names as GoogleTest names.
#include <string>
#include <vector>

namespace testing_support {

// The names of the folders inside `casesFolder`, sorted, so the cases run in one order everywhere.
std::vector<std::string> CaseFolderNames(const std::string& casesFolder);

// Every character but a letter or digit becomes '_', which is all GoogleTest accepts.
std::string TestNameOfCase(std::string caseName);

}  // namespace testing_support
