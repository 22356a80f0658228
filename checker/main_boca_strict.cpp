// The cut checker for BOCA under the strict rule, fixed: neither CUTS_RULE nor a flag changes it.
//   checker-boca-strict <output file> <answer file> <input file>
#include "checker/verify_answer.h"
#include "protocols/judge_protocols.h"

int main(int argc, char** argv) { checklib::RunChecker(argc, argv, cuts::VerifyStrictAnswer, protocols::BocaProtocol); }
