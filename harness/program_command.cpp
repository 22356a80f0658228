#include "harness/program_command.h"

#include <fstream>
#include <sstream>

namespace testing_support {
namespace {

// The emulator's command, its words separated by '|'; empty for a native build.
#ifdef CHECKLIB_EMULATOR
constexpr const char* kEmulator = CHECKLIB_EMULATOR;
#else
constexpr const char* kEmulator = "";
#endif

// The ELF machine field of a file: bytes 18 and 19, the same order as this process's.
std::string MachineOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  char header[20] = {};
  if (!file.read(header, sizeof header) || std::string(header, 4) != "\x7f" "ELF") return "";
  return std::string(header + 18, 2);
}

}  // namespace

bool RunsUnderEmulator() { return *kEmulator != '\0'; }

ProgramCommand CommandFor(const std::string& program, const std::vector<std::string>& arguments) {
  // The emulator shows this process its own program as /proc/self/exe.
  if (!RunsUnderEmulator() || MachineOf(program) != MachineOf("/proc/self/exe")) return {program, arguments};
  ProgramCommand command;
  std::istringstream words(kEmulator);
  for (std::string word; std::getline(words, word, '|');) command.argv.push_back(word);
  command.path = command.argv.front();
  if (!arguments.empty()) command.argv.insert(command.argv.end(), {"-0", arguments.front()});
  command.argv.push_back(program);
  if (!arguments.empty()) command.argv.insert(command.argv.end(), arguments.begin() + 1, arguments.end());
  return command;
}

std::vector<char*> ArgvOf(ProgramCommand& command) {
  std::vector<char*> argv;
  for (std::string& argument : command.argv) argv.push_back(argument.data());
  argv.push_back(nullptr);
  return argv;
}

}  // namespace testing_support
