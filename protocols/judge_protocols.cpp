#include "protocols/judge_protocols.h"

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

const checklib::Protocol KattisProtocol{Start<kKattis>, {Report<kKattis>}};
const checklib::Protocol CmsProtocol{Start<kCms>, {Report<kCms>}};
const checklib::Protocol EjudgeProtocol{Start<kEjudge>, {Report<kEjudge>}};
const checklib::Protocol BocaProtocol{Start<kBoca>, {Report<kBoca>}};

}  // namespace protocols
