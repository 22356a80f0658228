// The cut checker for ejudge under the strict rule, fixed: neither CUTS_RULE nor a flag changes it.
//   checker-ejudge-strict <input file> <output file> [<answer file>]
#include "checker/verify_answer.h"
#include "protocols/judge_protocols.h"

int main(int argc, char** argv) { checklib::RunChecker(argc, argv, cuts::VerifyStrictAnswer, protocols::EjudgeProtocol); }
