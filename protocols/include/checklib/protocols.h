#pragma once
// The judging systems' protocols, for a checker's main (checklib_add_checker writes these
// mains): the same verification, started with each system's command line and ending the
// way that system reads a verdict.
//
//   int main(int argc, char** argv) {
//     checklib::RunChecker(argc, argv, my::Verify, protocols::KattisProtocol);
//   }
//
// Each one ends every run itself; none allocates, and none writes anywhere but the channels
// its judge reads.
#include "checklib/run_checker.h"

namespace protocols {

// Kattis problem package format (problemtools, DOMjudge, Kattis): output on standard input,
// <feedback folder>judgemessage.txt, exit 42 / 43, judge error 1.
extern const checklib::Protocol KattisProtocol;
// CMS comparator: score line 1.0 / 0.0 on standard output, message on standard error, exit 0.
extern const checklib::Protocol CmsProtocol;
// ejudge: exit 0 / 5 / 4, check failed 6, message on standard error.
extern const checklib::Protocol EjudgeProtocol;
// BOCA: exit 4 / 6 / 5, message as the last line of standard output, judge error 43.
extern const checklib::Protocol BocaProtocol;

}  // namespace protocols
