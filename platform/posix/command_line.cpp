#include "platform/command_line.h"

namespace platform {
namespace {
int recordedCount = 0;
const char* const* recordedArguments = nullptr;
}  // namespace

void RecordCommandLine(int argc, const char* const* argv) {
  recordedCount = argc;
  recordedArguments = argv;
}

int ArgumentCount() { return recordedCount > 0 ? recordedCount - 1 : 0; }

const char* Argument(int position) {
  if (position < 0 || position >= recordedCount || recordedArguments[position] == nullptr) return "";
  return recordedArguments[position];
}

}  // namespace platform
