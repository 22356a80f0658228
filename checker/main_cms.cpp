// The cut checker for CMS, as its comparator.
//   checker-cms <input file> <answer file> <output file>
#include "checker/verify_answer.h"
#include "protocols/judge_protocols.h"

int main(int argc, char** argv) { checklib::RunChecker(argc, argv, cuts::VerifyAnswer, protocols::CmsProtocol); }
