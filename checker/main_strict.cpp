// The cut checker under the strict rule, fixed: neither CUTS_RULE nor a flag changes it.
//   checker-strict <input file> <output file> <answer file> [<result file>]
#include <checklib/checklib.h>

#include "checker/verify_answer.h"

int main(int argc, char** argv) { checklib::RunChecker(argc, argv, cuts::VerifyStrictAnswer); }
