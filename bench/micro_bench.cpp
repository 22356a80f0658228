// Micro benchmarks of the hot paths: the blank skip over a read block, the number
// conversions of typical tokens, and the extended arithmetic in software against the x87.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "checklib/extended.h"
#include "checklib/soft_extended.h"
#include "library/internal/blank_scan.h"
#include "library/internal/number_syntax.h"
#include "platform/file_reader.h"

namespace {

// The block is built on the first call and kept, so the timed loops get a stable pointer and no
// construction cost after that. The six-byte pattern may overshoot the block size by up to five
// bytes, which the resize cuts off.
const std::string& BlankBlock() {
  static const std::string block = [] {
    std::string bytes;
    while (bytes.size() < platform::kReadBlockSize) bytes += "  \r\n\t ";
    bytes.resize(platform::kReadBlockSize);
    return bytes;
  }();
  return block;
}

// The counter is a template argument, so each one gets its own instantiation and both scan the
// same bytes.
template <std::size_t (*Count)(const unsigned char*, std::size_t)>
void BlankSkip(benchmark::State& state) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(BlankBlock().data());
  for (auto _ : state) benchmark::DoNotOptimize(Count(bytes, BlankBlock().size()));
  // The rate counts the whole block for each iteration, which holds because the block contains
  // only spaces, tabs and line ends: a counter that stopped early would look faster than it is.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * BlankBlock().size()));
}
BENCHMARK(BlankSkip<checklib::CountLeadingBlanks>)->Name("BlankSkip/dispatched");
BENCHMARK(BlankSkip<checklib::CountLeadingBlanksBaseline>)->Name("BlankSkip/sse2");

void ParseReal(benchmark::State& state) {
  // Built before the timed loop, so that allocation stays out of the measurement.
  const std::vector<std::string> tokens = {"0", "10", "-5.25", "3.000001", "0.0000000999999999999999999", "1e-300",
                                           "123456.789e12"};
  for (auto _ : state)
    for (const std::string& token : tokens) {
      checklib::Extended value;
      // Both the returned status and the parsed value are kept alive; otherwise the optimizer
      // could drop part of the conversion.
      benchmark::DoNotOptimize(checklib::ParseExtended(token, value));
      benchmark::DoNotOptimize(value);
    }
  // An item is one token, so seven are counted per iteration.
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * tokens.size()));
}
BENCHMARK(ParseReal);

void ParseInteger(benchmark::State& state) {
  // 2147483647 is the largest value that fits the 32-bit result.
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

// Coordinates and cross values as a test holds them: small integers and fractions.
checklib::SoftExtended FromInt32(checklib::SoftExtended*, std::int32_t i) { return checklib::SoftExtendedFromInt32(i); }
// The pointer is never read: its type selects the overload, since functions cannot be overloaded
// on their return type alone.
long double FromInt32(long double*, std::int32_t i) { return static_cast<long double>(i); }

template <typename Real>
std::vector<Real> TypicalReals() {
  std::vector<Real> reals;
  Real* type = nullptr;
  // Runs from -500/7 at k = 0 to 1831/10 at k = 63. No numerator is zero, because 500 is not a
  // multiple of 37, so the quotient benchmark never divides by zero.
  for (std::int32_t k = 0; k < 64; ++k) reals.push_back(FromInt32(type, k * 37 - 500) / FromInt32(type, 7 + k % 5));
  return reals;
}

enum class ExtendedOp { Sum, Product, Quotient, Less };

template <typename Real, ExtendedOp op>
void ExtendedArithmetic(benchmark::State& state) {
  const std::vector<Real> reals = TypicalReals<Real>();
  // Each value is paired with its successor, so 64 values give 63 operations per iteration.
  for (auto _ : state)
    for (std::size_t i = 0; i + 1 < reals.size(); ++i) {
      const Real a = reals[i];
      const Real b = reals[i + 1];
      // The operation is chosen at compile time, so the timed loop contains just one of the four
      // and no branch on op.
      if constexpr (op == ExtendedOp::Sum) benchmark::DoNotOptimize(a + b);
      if constexpr (op == ExtendedOp::Product) benchmark::DoNotOptimize(a * b);
      if constexpr (op == ExtendedOp::Quotient) benchmark::DoNotOptimize(a / b);
      if constexpr (op == ExtendedOp::Less) benchmark::DoNotOptimize(a < b);
    }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * (reals.size() - 1)));
}
using checklib::SoftExtended;
BENCHMARK_TEMPLATE2(ExtendedArithmetic, SoftExtended, ExtendedOp::Sum)->Name("Extended/soft/sum");
BENCHMARK_TEMPLATE2(ExtendedArithmetic, SoftExtended, ExtendedOp::Product)->Name("Extended/soft/product");
BENCHMARK_TEMPLATE2(ExtendedArithmetic, SoftExtended, ExtendedOp::Quotient)->Name("Extended/soft/quotient");
BENCHMARK_TEMPLATE2(ExtendedArithmetic, SoftExtended, ExtendedOp::Less)->Name("Extended/soft/less");
#if CHECKER_X87_LONG_DOUBLE
// The same operands and operations as the software runs above, so lines with the same ending
// compare directly.
BENCHMARK_TEMPLATE2(ExtendedArithmetic, long double, ExtendedOp::Sum)->Name("Extended/x87/sum");
BENCHMARK_TEMPLATE2(ExtendedArithmetic, long double, ExtendedOp::Product)->Name("Extended/x87/product");
BENCHMARK_TEMPLATE2(ExtendedArithmetic, long double, ExtendedOp::Quotient)->Name("Extended/x87/quotient");
BENCHMARK_TEMPLATE2(ExtendedArithmetic, long double, ExtendedOp::Less)->Name("Extended/x87/less");
#endif

}  // namespace
