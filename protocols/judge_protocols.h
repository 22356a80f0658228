#pragma once
// The judging systems' protocols for RunChecker: the same verification, started with each
// system's command line and ending the way that system reads a verdict.
//
//   int main(int argc, char** argv) {
//     checklib::RunChecker(argc, argv, checker::VerifyAnswer, protocols::KattisProtocol);
//   }
//
// Messages are one line of UTF-8 (judge_text.h). A checker failure, a failure to write a
// channel the judge reads the verdict from (CMS's score line, the Kattis feedback folder),
// and a judge's fault in what it hands over (a closed standard input, no feedback folder)
// always end as that system's judge error, never as an accepted or rejected answer. A
// message-only channel (standard output or error elsewhere) that cannot be written changes
// nothing. Nothing is written outside the channels listed in protocol_table.h
// (no file in the working directory); nothing is allocated; no tone sounds.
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
