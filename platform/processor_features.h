#pragma once
// What the processor offers the vector code, as the C library has already found it at
// start-up: asking it costs no CPUID instruction, each of which a virtual machine traps
// (several microseconds, on every run). Where the C library keeps no such record, the
// compiler's runtime asks the processor itself.

namespace platform {

// True when AVX2 instructions may run: the processor has them and the system saves their
// registers. Always false on processors other than x86.
[[nodiscard]] bool ProcessorHasAvx2();

}  // namespace platform
