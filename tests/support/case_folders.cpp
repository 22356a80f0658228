/*
 * Finds a suite's case folders on disk and rewrites folder names into valid test names.
 */
#include "tests/support/case_folders.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace testing_support {

// Looks one level deep and skips plain files; a missing folder throws.
std::vector<std::string> CaseFolderNames(const std::string& casesFolder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(casesFolder))
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Distinct folders can collide: "a-b" and "a_b" both give "a_b". The cast keeps isalnum defined
// for negative chars.
std::string TestNameOfCase(std::string caseName) {
  std::replace_if(caseName.begin(), caseName.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                  '_');
  return caseName;
}

}  // namespace testing_support
