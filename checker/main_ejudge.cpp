// The cut checker for ejudge.
//   checker-ejudge <input file> <output file> [<answer file>]
#include "checker/verify_answer.h"
#include "protocols/judge_protocols.h"

int main(int argc, char** argv) { checklib::RunChecker(argc, argv, cuts::VerifyAnswer, protocols::EjudgeProtocol); }
