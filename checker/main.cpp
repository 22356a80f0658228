// The cut checker: judges one contestant's answer against one test.
//   checker <input file> <output file> <answer file> [<result file>]
#include <checklib/checklib.h>

#include "checker/verify_answer.h"

int main(int argc, char** argv) { checklib::RunChecker(argc, argv, cuts::VerifyAnswer); }
