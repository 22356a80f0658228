#include "platform/processor_features.h"

// The C library's record of the processor's features: glibc 2.33 and later.
#if (defined(__x86_64__) || defined(__i386__)) && __has_include(<sys/platform/x86.h>)
#if defined(__clang__) && !defined(_Bool)
// The header is written for C and GCC; clang's C++ knows no _Bool, which is its bool.
#define _Bool bool
#include <sys/platform/x86.h>
#undef _Bool
#else
#include <sys/platform/x86.h>
#endif
#define CHECKLIB_C_LIBRARY_FEATURES 1
#endif

namespace platform {

bool ProcessorHasAvx2() {
#if defined(CHECKLIB_C_LIBRARY_FEATURES)
  // "Active": the processor has it, the system enables its state, and no tunable took it
  // away; the library probed once before main.
  return CPU_FEATURE_ACTIVE(AVX2);
#elif defined(__x86_64__) || defined(__i386__)
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

}  // namespace platform
