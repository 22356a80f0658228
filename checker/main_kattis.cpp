// The cut checker for Kattis-format judges (problemtools, DOMjudge, Kattis).
//   checker-kattis <input file> <answer file> <feedback folder>/ [<arguments>] < <output file>
#include "checker/verify_answer.h"
#include "protocols/judge_protocols.h"

int main(int argc, char** argv) { checklib::RunChecker(argc, argv, cuts::VerifyAnswerByFlag, protocols::KattisProtocol); }
