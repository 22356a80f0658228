// The cut checker for CMS under the strict rule, fixed: neither CUTS_RULE nor a flag changes it.
//   checker-cms-strict <input file> <answer file> <output file>
#include "checker/verify_answer.h"
#include "protocols/judge_protocols.h"

int main(int argc, char** argv) { checklib::RunChecker(argc, argv, cuts::VerifyStrictAnswer, protocols::CmsProtocol); }
