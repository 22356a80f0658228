// Compares real numbers: judges the contestant's numbers against the jury's answer.
//   compare-reals <input file> <output file> <answer file> [<result file>]
#include "library/command_line_setup.h"
#include "platform/command_line.h"
#include "platform/extended_arithmetic.h"
#include "verify_answer.h"

int main(int argc, char** argv) {
  platform::PrepareExtendedArithmetic();
  platform::RecordCommandLine(argc, argv);
  checklib::InitCheckLibrary();
  compare_reals::VerifyAnswer();
}
