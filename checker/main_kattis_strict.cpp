// The cut checker for Kattis-format judges under the strict rule, fixed: neither CUTS_RULE nor a flag changes it.
//   checker-kattis-strict <input file> <answer file> <feedback folder>/ [<arguments>] < <output file>
#include "checker/verify_answer.h"
#include "protocols/judge_protocols.h"

int main(int argc, char** argv) { checklib::RunChecker(argc, argv, cuts::VerifyStrictAnswer, protocols::KattisProtocol); }
