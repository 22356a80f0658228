#pragma once
// The judging systems' protocols, for a checker's main (checklib_add_checker writes these
// mains): the same verification, started with each system's command line and ending the
// way that system reads a verdict.
//
//   int main(int argc, char** argv) {
//     checklib::RunChecker(argc, argv, my::Verify, protocols::KattisProtocol);
//   }
//
// Messages are one line of UTF-8. A checker failure, a failure to write a channel the judge
// reads the verdict from (CMS's score line, the Kattis feedback folder), and a judge's fault
// in what it hands over (a closed standard input, no feedback folder) always end as that
// system's judge error, never as an accepted or rejected answer. A message-only channel that
// cannot be written changes nothing. Each one ends every run itself; none allocates, and none
// writes anywhere but the channels its judge reads; no tone sounds.
#include "checklib/run_checker.h"
#include "checklib/strict_reader.h"

// The judging systems, one row each: the name of its Protocol object (protocols::<Name>Protocol,
// its table protocols::k<Name>) and its executables' suffix (checker-<suffix>). This is the
// one list of them: checklib_add_checker reads these rows (one executable and one
// VERIFY_<NAME> keyword each), the project's tests judge every row's executables, and the
// protocols' table (protocol_table.h) holds what each one does:
//   Kattis  Kattis problem package format (problemtools, DOMjudge, Kattis)
//   Cms     CMS comparator
//   Ejudge  ejudge
//   Boca    BOCA
#define CHECKLIB_JUDGES(row) \
  row(Kattis, kattis)        \
  row(Cms, cms)              \
  row(Ejudge, ejudge)        \
  row(Boca, boca)

namespace protocols {

#define CHECKLIB_DECLARE_PROTOCOL(name, suffix) extern const checklib::Protocol name##Protocol;
CHECKLIB_JUDGES(CHECKLIB_DECLARE_PROTOCOL)
#undef CHECKLIB_DECLARE_PROTOCOL

// An input validator of the Kattis problem format, for StrictOpenStandardInput: a valid test
// (StrictValid) exits 42, a fault writes its line on standard output and exits 43, a standard
// input that cannot be read writes its line and exits 1 (the judge error): the Kattis row's
// exit codes.
extern const checklib::StrictReporter KattisInputValidator;

}  // namespace protocols
