/*
 * Builds the path and argument list for starting a program, either directly or through the
 * emulator named at compile time.
 */
#include "tests/support/program_command.h"

#include <sstream>

namespace testing_support {
namespace {

// The emulator's command, its words separated by '|'; empty for a native build.
#ifdef CHECKER_EMULATOR
constexpr const char* kEmulator = CHECKER_EMULATOR;
#else
constexpr const char* kEmulator = "";
#endif

}  // namespace

bool RunsUnderEmulator() { return *kEmulator != '\0'; }

ProgramCommand CommandFor(const std::string& program, const std::vector<std::string>& arguments) {
  if (!RunsUnderEmulator()) return {program, arguments};
  ProgramCommand command;
  std::istringstream words(kEmulator);
  for (std::string word; std::getline(words, word, '|');) command.argv.push_back(word);
  command.path = command.argv.front();
  // With the emulator words "emu|-x", program "p" and arguments {"a", "b"}, the list becomes emu
  // -x -0 a p b: argument 0 travels behind -0 and the rest follow the program.
  if (!arguments.empty()) command.argv.insert(command.argv.end(), {"-0", arguments.front()});
  command.argv.push_back(program);
  if (!arguments.empty()) command.argv.insert(command.argv.end(), arguments.begin() + 1, arguments.end());
  return command;
}

// The pointers lead into the command's own strings, so it must outlive the array unchanged; execv
// needs the closing null.
std::vector<char*> ArgvOf(ProgramCommand& command) {
  std::vector<char*> argv;
  for (std::string& argument : command.argv) argv.push_back(argument.data());
  argv.push_back(nullptr);
  return argv;
}

}  // namespace testing_support
