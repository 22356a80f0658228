#include "fuzz/run_harness.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/command_line.h"
#include "platform/process_exit.h"
#include "tests/support/library_reset.h"

namespace fuzzing {
namespace {

struct RunEnded {
  std::uint8_t code;
};

[[noreturn]] void ThrowRunEnded(std::uint8_t code) { throw RunEnded{code}; }

}  // namespace

int RunCheck(const std::vector<std::string>& commandLine, const std::function<void()>& body) {
  static bool prepared = false;
  if (!prepared) {
    prepared = true;
    platform::SetEndProcessHook(ThrowRunEnded);
  }
  std::vector<const char*> argv;
  for (const std::string& argument : commandLine) argv.push_back(argument.c_str());
  argv.push_back(nullptr);
  platform::RecordCommandLine(static_cast<int>(commandLine.size()), argv.data());
  testing_support::ResetLibraryState();
  try {
    body();
  } catch (const RunEnded& ended) {
    testing_support::ResetLibraryState();
    return ended.code;
  }
  return -1;
}

const std::string& WorkFolder() {
  static const std::string folder = [] {
    // Memory-backed where the system has it: every run writes its files anew.
    std::string pattern = access("/dev/shm", W_OK) == 0 ? "/dev/shm/checker-fuzz-XXXXXX" : "/tmp/checker-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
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
