// Every row of CHECKLIB_JUDGES as a Protocol: its table's start and reporter.
#include "checklib/protocols.h"
#include "protocols/protocol_run.h"

namespace protocols {
namespace {

template <const ProtocolTable& table>
void Start() {
  StartWith(table);
}

template <const ProtocolTable& table>
[[noreturn]] void Report(const checklib::Verdict& verdict) {
  ReportWith(table, verdict);
}

}  // namespace

#define CHECKLIB_DEFINE_PROTOCOL(name, suffix) \
  const checklib::Protocol name##Protocol{Start<k##name>, {Report<k##name>}};
CHECKLIB_JUDGES(CHECKLIB_DEFINE_PROTOCOL)
#undef CHECKLIB_DEFINE_PROTOCOL

}  // namespace protocols
