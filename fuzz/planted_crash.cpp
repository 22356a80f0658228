// A target that crashes on its first input, for fuzz/run_fails_on_crash.sh: a harness
// that has never been seen to fail on a finding has not been shown to catch one.
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { __builtin_trap(); }
