#pragma once
// How a test starts a program: as it is, or in a cross build, when the program is one for
// the target's processor (a program this build made), under the emulator the tests
// themselves run under (qemu-user: its -0 gives the program argument 0). The host's own
// tools (xmllint, a browser) still start as they are.
#include <string>
#include <vector>

namespace testing_support {

struct ProgramCommand {
  std::string path;               // what to execute
  std::vector<std::string> argv;  // argument 0 first
};

// `arguments` holds argument 0 first, as the program is to see them.
ProgramCommand CommandFor(const std::string& program, const std::vector<std::string>& arguments);

// Whether programs of this build run under an emulator here.
bool RunsUnderEmulator();

// Pointers into the command's strings, ended by a null pointer, for execve and posix_spawn.
std::vector<char*> ArgvOf(ProgramCommand& command);

}  // namespace testing_support
