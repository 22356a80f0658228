#include "platform/large_page_region.h"

#include <sys/mman.h>

#include <cstdint>

namespace platform {

LargePageRegion MapLargePageRegion() {
#if defined(MADV_HUGEPAGE)
  // Twice the size, so that an aligned large page lies within; the rest is never written and
  // so never backed.
  void* mapped = mmap(nullptr, 2 * kLargePageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return {};
  const auto address = reinterpret_cast<std::uintptr_t>(mapped);
  char* const aligned = reinterpret_cast<char*>((address + kLargePageBytes - 1) & ~(std::uintptr_t{kLargePageBytes} - 1));
  if (madvise(aligned, kLargePageBytes, MADV_HUGEPAGE) != 0) {
    munmap(mapped, 2 * kLargePageBytes);
    return {};
  }
  return {aligned, kLargePageBytes};
#else
  return {};
#endif
}

}  // namespace platform
