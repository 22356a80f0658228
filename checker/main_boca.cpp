// The cut checker for BOCA, as its compare program.
//   checker-boca <output file> <answer file> <input file>
#include "checker/verify_answer.h"
#include "protocols/judge_protocols.h"

int main(int argc, char** argv) { checklib::RunChecker(argc, argv, cuts::VerifyAnswer, protocols::BocaProtocol); }
