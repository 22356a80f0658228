#include "fuzz/run_harness.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace fuzzing {

int RunCheck(const std::vector<std::string>& commandLine, const std::function<void()>& body) {
  return testing_support::RunInProcess(commandLine, body, false).exitCode;
}

testing_support::InProcessOutcome RunCheckCapturingConsole(const std::vector<std::string>& commandLine,
                                                           const std::function<void()>& body) {
  return testing_support::RunInProcess(commandLine, body, true);
}

namespace {

// Kept as bytes: the folder's string may already be destroyed when the handler runs.
char folderToRemove[64];

void RemoveWorkFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(folderToRemove, ignored);
}

}  // namespace

const std::string& WorkFolder() {
  static const std::string folder = [] {
    // Memory-backed where the system has it: every run writes its files anew.
    std::string pattern = access("/dev/shm", W_OK) == 0 ? "/dev/shm/checker-fuzz-XXXXXX" : "/tmp/checker-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    // Removed when the fuzzer ends by itself; one that stopped on a finding keeps its files.
    std::strncpy(folderToRemove, pattern.c_str(), sizeof folderToRemove - 1);
    std::atexit(RemoveWorkFolder);
    return pattern;
  }();
  return folder;
}

void WriteFile(const std::string& path, const std::uint8_t* bytes, std::size_t count) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  if (count > 0) std::fwrite(bytes, 1, count, file);
  std::fclose(file);
}

std::string ReadFile(const std::string& path) {
  std::string bytes;
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    char buffer[4096];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, count);
    std::fclose(file);
  }
  return bytes;
}

}  // namespace fuzzing
