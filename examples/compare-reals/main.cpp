// Compares real numbers: judges the contestant's numbers against the jury's answer.
//   compare-reals <input file> <output file> <answer file> [<result file>]
#include <checklib/checklib.h>

#include "verify_answer.h"

int main(int argc, char** argv) { checklib::RunChecker(argc, argv, compare_reals::VerifyAnswer); }
