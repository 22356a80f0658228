#pragma once
// The two halves every judge protocol shares, driven by its table: the start that takes the
// system's command line, and the reporter that shows the verdict on the system's channels.
#include "checklib/verdict.h"
#include "protocols/protocol_table.h"

namespace protocols {

// Takes the command line as the table lays it out and opens input, output and answer in this
// order (an output on standard input first of all). A wrong argument count ends the run as a
// checker failure whose comment is the usage text; a missing output file ends it as a
// presentation error.
void StartWith(const ProtocolTable& table);

// Writes the score line (if the protocol has one) and the message line on the verdict's
// channels, then ends the process with the verdict's exit code. A checker failure, or a
// failing write of a channel the verdict travels on (the score line, a feedback file), ends
// it with the judge-error code, the message on the judge-error channels. Standard output
// and error as message channels may fail unnoticed: the exit code still tells the verdict.
// Never returns.
[[noreturn]] void ReportWith(const ProtocolTable& table, const checklib::Verdict& verdict);

}  // namespace protocols
