// Micro benchmarks of the hot paths: the blank skip over a read block, and the number
// conversions of typical tokens.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "library/blank_scan.h"
#include "library/number_syntax.h"
#include "platform/file_reader.h"

namespace {

const std::string& BlankBlock() {
  static const std::string block = [] {
    std::string bytes;
    while (bytes.size() < platform::kReadBlockSize) bytes += "  \r\n\t ";
    bytes.resize(platform::kReadBlockSize);
    return bytes;
  }();
  return block;
}

template <std::size_t (*Count)(const unsigned char*, std::size_t)>
void BlankSkip(benchmark::State& state) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(BlankBlock().data());
  for (auto _ : state) benchmark::DoNotOptimize(Count(bytes, BlankBlock().size()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * BlankBlock().size()));
}
BENCHMARK(BlankSkip<checklib::CountLeadingBlanks>)->Name("BlankSkip/dispatched");
BENCHMARK(BlankSkip<checklib::CountLeadingBlanksBaseline>)->Name("BlankSkip/sse2");

void ParseReal(benchmark::State& state) {
  const std::vector<std::string> tokens = {"0", "10", "-5.25", "3.000001", "0.0000000999999999999999999", "1e-300",
                                           "123456.789e12"};
  for (auto _ : state)
    for (const std::string& token : tokens) {
      long double value;
      benchmark::DoNotOptimize(checklib::ParseExtended(token, value));
      benchmark::DoNotOptimize(value);
    }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * tokens.size()));
}
BENCHMARK(ParseReal);

void ParseInteger(benchmark::State& state) {
  const std::vector<std::string> tokens = {"3", "50", "-32768", "$FFFFFFFF", "2147483647"};
  for (auto _ : state)
    for (const std::string& token : tokens) {
      std::int32_t value;
      benchmark::DoNotOptimize(checklib::ParseInt32(token, value));
      benchmark::DoNotOptimize(value);
    }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * tokens.size()));
}
BENCHMARK(ParseInteger);

}  // namespace
