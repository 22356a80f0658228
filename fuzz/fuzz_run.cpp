// A whole run on arbitrary input and output file bytes. The first two bytes give the input
// file's length (little-endian), the rest is split into the input and the output file.
// Properties: every run ends through Finish with a defined exit code; an accepted answer
// stays accepted with blanks appended, and anything else appended behind a blank gives the
// trailing-output verdict, unless a byte 26 already ended the output; and, for every 64th
// input, the check in this long-running process gives the same exit code, console bytes
// and result file as the same check in a fresh process of the checker itself.
// FUZZ_FRESH_EVERY=1 compares every input: a finding of that property replays only so.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "checker/verify_answer.h"
#include "checklib/command_line_setup.h"
#include "checklib/native_protocol.h"
#include "fuzz/run_harness.h"
#include "harness/child_run.h"

namespace {

struct RunFiles {
  std::string input = fuzzing::WorkFolder() + "/input";
  std::string output = fuzzing::WorkFolder() + "/output";
  std::string result = fuzzing::WorkFolder() + "/result";
};

const RunFiles& Files() {
  static const RunFiles files;
  return files;
}

std::vector<std::string> CommandLine(bool withResultFile) {
  std::vector<std::string> commandLine{"checker", Files().input, Files().output, Files().input};
  if (withResultFile) commandLine.push_back(Files().result);
  return commandLine;
}

void Check() {
  checklib::InitCheckLibrary();
  checker::VerifyAnswer();
}

int Judge(const std::string& output, bool withResultFile) {
  fuzzing::WriteFile(Files().output, reinterpret_cast<const std::uint8_t*>(output.data()), output.size());
  return fuzzing::RunCheck(CommandLine(withResultFile), Check);
}

struct Seen {
  int exitCode;
  int signal;
  std::string console;
  bool resultWritten;
  std::string result;
  bool operator==(const Seen&) const = default;
};

std::string Escaped(const std::string& bytes) {
  std::string shown;
  for (const unsigned char byte : bytes) {
    char code[5];
    std::snprintf(code, sizeof code, byte >= 32 && byte < 127 && byte != '\\' ? "%c" : "\\x%02x", byte);
    shown += code;
  }
  return shown;
}

// To standard output: the fuzzer runs with standard error closed, and the console lines of
// the checks would bury this.
void Report(const char* where, const Seen& seen) {
  std::printf("%s: exit %d, signal %d, console \"%s\", result file %s \"%s\"\n", where, seen.exitCode, seen.signal,
              Escaped(seen.console).c_str(), seen.resultWritten ? "written" : "absent", Escaped(seen.result).c_str());
  std::fflush(stdout);
}

// Whatever earlier inputs left in this process must not show in the check of this one.
void ExpectSameAsFreshProcess(const std::string& output) {
  fuzzing::WriteFile(Files().output, reinterpret_cast<const std::uint8_t*>(output.data()), output.size());
  const std::vector<std::string> environment = testing_support::ThisEnvironment();
  for (const bool withResultFile : {false, true}) {
    std::remove(Files().result.c_str());
    const testing_support::InProcessOutcome here = fuzzing::RunCheckCapturingConsole(CommandLine(withResultFile), Check);
    const bool writtenHere = access(Files().result.c_str(), F_OK) == 0;
    const Seen inProcess{here.exitCode, 0, here.console, writtenHere, writtenHere ? fuzzing::ReadFile(Files().result) : ""};

    std::remove(Files().result.c_str());
    testing_support::ChildOptions options(CommandLine(withResultFile));
    options.environment = environment;
    options.resultFile = Files().result;
    const testing_support::ChildOutcome fresh = testing_support::RunProgram(CHECKER_BINARY, options);
    const Seen inChild{fresh.exitCode, fresh.signal, fresh.console, fresh.resultWritten, fresh.result};
    if (!(inProcess == inChild)) {
      Report("in this process", inProcess);
      Report("in a fresh process", inChild);
      std::abort();
    }
  }
}

bool Defined(int code) { return code == 0 || code == 1 || code == 2 || code == 5; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  std::size_t inputSize = data[0] | (data[1] << 8);
  if (inputSize > size - 2) inputSize = size - 2;
  fuzzing::WriteFile(Files().input, data + 2, inputSize);
  const std::string output(reinterpret_cast<const char*>(data + 2 + inputSize), size - 2 - inputSize);

  static const unsigned freshEvery = [] {
    const char* every = std::getenv("FUZZ_FRESH_EVERY");
    return every != nullptr && std::atoi(every) > 0 ? static_cast<unsigned>(std::atoi(every)) : 64u;
  }();
  static unsigned inputs = 0;
  if (++inputs % freshEvery == 0) ExpectSameAsFreshProcess(output);

  const int code = Judge(output, false);
  if (!Defined(code)) std::abort();
  if (code != 0) return 0;

  if (Judge(output + " \t\r\n", false) != 0) std::abort();
  const bool endedEarly = output.find('\x1a') != std::string::npos;
  for (const char* tail : {" x", "\n\x01", "\t\x00", " \xff"}) {
    const std::string appended = output + std::string(tail, 2);
    if (Judge(appended, false) != (endedEarly ? 0 : 2)) std::abort();
    if (Judge(appended, true) != 0) std::abort();
    const std::string result = fuzzing::ReadFile(Files().result);
    const std::string expectedFirstLine = endedEarly ? ".Result Number = 0\r\n" : ".Result Number = 2\r\n";
    if (result.rfind(expectedFirstLine, 0) != 0) std::abort();
  }
  return 0;
}
