// The released checkers are what they claim to be: static position-independent executables
// whose relocations are read-only after start, whose stack cannot run code, and whose own
// code, in every library they are built from, guards its frames with a canary. Read from the
// built files with binutils' readelf and objdump, as a judging system's administrator would.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Executable {
  const char* name;
  const char* path;
  std::vector<const char*> libraries;  // namespaces of the project's code linked into it
};

const Executable kCutChecker{"CutChecker", CHECKER_BINARY, {"checklib::", "platform::", "checker::"}};
// compare-reals' own code is a routine that never returns, so never checks a canary on its way
// out, and one that holds no array: the library's code is what is shown for it.
const Executable kCompareReals{"CompareReals", COMPARE_REALS_BINARY, {"checklib::", "platform::"}};
const Executable kKattisChecker{"KattisChecker", CHECKER_KATTIS, {"checklib::", "platform::", "checker::", "protocols::"}};
const Executable kCmsChecker{"CmsChecker", CHECKER_CMS, {"checklib::", "platform::", "checker::", "protocols::"}};
const Executable kEjudgeChecker{"EjudgeChecker", CHECKER_EJUDGE, {"checklib::", "platform::", "checker::", "protocols::"}};
const Executable kBocaChecker{"BocaChecker", CHECKER_BOCA, {"checklib::", "platform::", "checker::", "protocols::"}};

// Every line a binutils tool prints about a file; fails the test when the tool fails.
std::vector<std::string> ToolLines(const std::string& tool, const Executable& executable) {
  const std::string command = "LC_ALL=C " + tool + " '" + executable.path + "' 2>&1";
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
void PrintTo(const Executable& executable, std::ostream* out) { *out << executable.name; }

class ReleasedChecker : public testing::TestWithParam<std::tuple<Executable, ElfProperty>> {};

TEST_P(ReleasedChecker, HasProperty) {
  const auto& [executable, property] = GetParam();
  const std::vector<std::string> lines =
      ToolLines(std::string(READELF) + " -W " + property.readelfOption, executable);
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
    testing::Combine(
        testing::Values(kCutChecker, kCompareReals, kKattisChecker, kCmsChecker, kEjudgeChecker, kBocaChecker),
        testing::Values(
        ElfProperty{"PositionIndependent", "--file-header", R"(^\s*Type:\s+DYN\b)", true},
        ElfProperty{"MarkedPie", "--dynamic", R"(\(FLAGS_1\)\s+Flags:.*\bPIE\b)", true},
        ElfProperty{"NoInterpreter", "--program-headers", R"(^\s*INTERP\s)", false},
        ElfProperty{"NoSharedLibraryNeeded", "--dynamic", R"(\(NEEDED\))", false},
        ElfProperty{"RelocationsReadOnlyAfterStart", "--program-headers", R"(^\s*GNU_RELRO\s)", true},
        ElfProperty{"BoundNow", "--dynamic", R"(\(FLAGS\)\s+.*\bBIND_NOW\b)", true},
        ElfProperty{"StackNotExecutable", "--program-headers", R"(^\s*GNU_STACK\s.*\sRW\s+0x)", true},
        ElfProperty{"NoSegmentWritableAndExecutable", "--program-headers", R"(^\s*LOAD\s.*\sRWE\s)", false})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// The names of the functions in the file's disassembly that call a function whose name
// matches `callee`.
std::vector<std::string> FunctionsCalling(const Executable& executable, const std::regex& callee) {
  const std::regex functionStart(R"(^[0-9a-f]+ <(.*)>:$)");
  // x86's call, aarch64's branch with link.
  const std::regex call(R"(\s(?:call|bl)\s+[0-9a-f]+ <([^>+]*)>)");
  std::vector<std::string> callers;
  std::string function;
  bool counted = false;
  for (const std::string& line : ToolLines(std::string(OBJDUMP) + " --disassemble --no-show-raw-insn --demangle", executable)) {
    std::smatch match;
    if (line.ends_with(">:") && std::regex_match(line, match, functionStart)) {
      function = match[1];
      counted = false;
    } else if (!counted && line.find('<') != std::string::npos && std::regex_search(line, match, call) &&
               std::regex_match(match[1].str(), callee)) {
      callers.push_back(function);
      counted = true;
    }
  }
  return callers;
}

void ExpectCallersIn(const std::vector<std::string>& callers, const std::vector<const char*>& libraries,
                     const char* what) {
  for (const char* library : libraries) {
    std::size_t count = 0;
    for (const std::string& name : callers)
      if (name.rfind(library, 0) == 0) ++count;
    EXPECT_GT(count, 0u) << "no function of " << library << " " << what;
  }
}

// The C library brings a __stack_chk_fail of its own, so its presence proves nothing: the
// canary must be checked in functions of ours. One function per library suffices to show
// that the flag reached it; the plane primitives (geometry::) hold no array to guard.
class ReleasedCheckerCode : public testing::TestWithParam<Executable> {};

TEST_P(ReleasedCheckerCode, EveryLibraryChecksStackCanaries) {
  const Executable& executable = GetParam();
  ExpectCallersIn(FunctionsCalling(executable, std::regex("__stack_chk_fail(_local)?")), executable.libraries,
                  "checks a stack canary");
}

INSTANTIATE_TEST_SUITE_P(Disassembly, ReleasedCheckerCode, testing::Values(kCutChecker, kCompareReals, kKattisChecker, kCmsChecker, kEjudgeChecker, kBocaChecker),
                         [](const auto& info) { return std::string(info.param.name); });

// Fortification shows where a call's buffer size is known but not proven: the number texts'
// snprintf (the library's RealText). No call of the cut checker's own is of that kind.
TEST(FortifiedCalls, NumberTextsCheckTheirBufferSizes) {
  ExpectCallersIn(FunctionsCalling(kCompareReals, std::regex("_*[a-z]+_chk")), {"checklib::"},
                  "calls a size-checking C library function");
}

}  // namespace
