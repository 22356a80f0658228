/*
 * Lists case folders, makes test names of them, reads the update switch from the environment and
 * edits text, keeping nothing between calls.
 */
#include "casekit/case_folders.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace testing_support {

std::vector<std::string> CaseFolderNames(const std::string& casesFolder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(casesFolder))
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  // The directory iterator promises no order of its own.
  std::sort(names.begin(), names.end());
  return names;
}

std::string TestNameOfCase(std::string caseName) {
  // The cast is needed because isalnum is undefined for a negative char, as a UTF-8 byte can be.
  std::replace_if(caseName.begin(), caseName.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                  '_');
  return caseName;
}

bool UpdatingCases() {
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    // Only the first character counts: 10 is on, true is off.
    return value != nullptr && value[0] == '1';
  };
  if (set("CHECKLIB_UPDATE_CASES")) return true;
  if (!set("CHECKER_UPDATE_CASES")) return false;
  std::fputs("CHECKER_UPDATE_CASES is renamed CHECKLIB_UPDATE_CASES; the old name will stop working\n", stderr);
  return true;
}

std::string WithoutLineEnd(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

std::string Replaced(std::string bytes, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text, so replacing a by aa ends. An empty `from` would
  // match forever.
  for (std::size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size()))
    bytes.replace(at, from.size(), to);
  return bytes;
}

}  // namespace testing_support
