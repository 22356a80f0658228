// The cut checker: judges one contestant's answer against one test.
//   checker <input file> <output file> <answer file> [<result file>]
#include "checker/verify_answer.h"
#include "library/command_line_setup.h"
#include "platform/command_line.h"
#include "platform/extended_arithmetic.h"

int main(int argc, char** argv) {
  platform::PrepareExtendedArithmetic();
  platform::RecordCommandLine(argc, argv);
  checklib::InitCheckLibrary();
  cuts::VerifyAnswer();
}
