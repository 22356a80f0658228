// The released checker is what it claims to be: a static position-independent executable
// whose relocations are read-only after start, whose stack cannot run code, and whose own
// code, in every library it is built from, guards its frames with a canary. Read from the
// built file with binutils' readelf and objdump, as a judging system's administrator would.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every line a binutils tool prints about the checker; fails the test when the tool fails.
std::vector<std::string> ToolLines(const std::string& tool) {
  const std::string command = "LC_ALL=C " + tool + " '" CHECKER_BINARY "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot start: " << command;
    return {};
  }
  std::string text;
  char block[65536];
  for (std::size_t count; (count = std::fread(block, 1, sizeof block, pipe)) > 0;) text.append(block, count);
  const int status = pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << " failed:\n" << text.substr(0, 2000);
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

struct ElfProperty {
  const char* name;
  const char* readelfOption;
  const char* linePattern;
  bool present;  // whether some line must match, or none may
};

void PrintTo(const ElfProperty& property, std::ostream* out) { *out << property.name; }

class ReleasedChecker : public testing::TestWithParam<ElfProperty> {};

TEST_P(ReleasedChecker, HasProperty) {
  const ElfProperty& property = GetParam();
  const std::vector<std::string> lines = ToolLines(std::string("readelf -W ") + property.readelfOption);
  const std::regex pattern(property.linePattern);
  std::string matching;
  for (const std::string& line : lines)
    if (std::regex_search(line, pattern)) matching += line + "\n";
  if (property.present)
    EXPECT_FALSE(matching.empty()) << "no line of readelf " << property.readelfOption << " matches "
                                   << property.linePattern;
  else
    EXPECT_TRUE(matching.empty()) << "readelf " << property.readelfOption << " shows:\n" << matching;
}

// Type DYN with no interpreter and no library needed is a static PIE: its start-up code
// relocates it itself, at the random address the kernel chose.
INSTANTIATE_TEST_SUITE_P(
    Elf, ReleasedChecker,
    testing::Values(
        ElfProperty{"PositionIndependent", "--file-header", R"(^\s*Type:\s+DYN\b)", true},
        ElfProperty{"MarkedPie", "--dynamic", R"(\(FLAGS_1\)\s+Flags:.*\bPIE\b)", true},
        ElfProperty{"NoInterpreter", "--program-headers", R"(^\s*INTERP\s)", false},
        ElfProperty{"NoSharedLibraryNeeded", "--dynamic", R"(\(NEEDED\))", false},
        ElfProperty{"RelocationsReadOnlyAfterStart", "--program-headers", R"(^\s*GNU_RELRO\s)", true},
        ElfProperty{"BoundNow", "--dynamic", R"(\(FLAGS\)\s+.*\bBIND_NOW\b)", true},
        ElfProperty{"StackNotExecutable", "--program-headers", R"(^\s*GNU_STACK\s.*\sRW\s+0x)", true},
        ElfProperty{"NoSegmentWritableAndExecutable", "--program-headers", R"(^\s*LOAD\s.*\sRWE\s)", false}),
    [](const testing::TestParamInfo<ElfProperty>& info) { return std::string(info.param.name); });

// The C library brings a __stack_chk_fail of its own, so its presence proves nothing: the
// canary must be checked in functions of ours. One function per library suffices to show
// that the flags reached it; the checker's own verification holds no array to guard.
TEST(ReleasedChecker, EveryLibraryChecksStackCanaries) {
  const std::regex functionStart(R"(^[0-9a-f]+ <(.*)>:$)");
  const std::regex canaryFailure(R"(\scall\s.*<__stack_chk_fail(_local)?>)");
  std::vector<std::string> guarded;
  std::string function;
  bool counted = false;
  for (const std::string& line : ToolLines("objdump --disassemble --no-show-raw-insn --demangle")) {
    std::smatch match;
    if (line.ends_with(">:") && std::regex_match(line, match, functionStart)) {
      function = match[1];
      counted = false;
    } else if (!counted && line.find("__stack_chk_fail") != std::string::npos &&
               std::regex_search(line, canaryFailure)) {
      guarded.push_back(function);
      counted = true;
    }
  }
  for (const char* library : {"checklib::", "platform::", "plane::"}) {
    SCOPED_TRACE(library);
    std::size_t count = 0;
    for (const std::string& name : guarded)
      if (name.rfind(library, 0) == 0) ++count;
    EXPECT_GT(count, 0u) << "no function of " << library << " checks a stack canary";
  }
}

}  // namespace
