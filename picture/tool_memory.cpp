// The picture tools' memory: linked into the tools alone, never into a library or a test.
// A tool draws one picture and ends, a millisecond after it starts, and what it allocates
// (under half a megabyte on the largest test) is spread over a hundred small pages, each a
// page fault the first time it is written, which cost more than all the drawing's arithmetic.
// So every C++ allocation is taken in turn from one large page (platform/large_page_region.h),
// whose first write maps it whole, and nothing taken from it is given back: the process's
// end frees it. What does not fit, or every allocation where the region is empty, comes from
// the C library's heap as before. Where memory lies never changes what is drawn.
#include <cstdint>
#include <cstdlib>
#include <new>

#include "platform/large_page_region.h"

namespace {

struct Region {
  bool mapped = false;  // asked for once, at the first allocation
  char* begin = nullptr;
  char* next = nullptr;
  char* end = nullptr;
};
Region region;

void* Take(std::size_t bytes) {
  if (!region.mapped) {
    region.mapped = true;
    const platform::LargePageRegion page = platform::MapLargePageRegion();
    region.begin = region.next = page.begin;
    region.end = page.begin + page.size;
  }
  constexpr std::uintptr_t kAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
  const std::uintptr_t at = (reinterpret_cast<std::uintptr_t>(region.next) + kAlignment - 1) & ~(kAlignment - 1);
  if (region.next != nullptr && bytes <= reinterpret_cast<std::uintptr_t>(region.end) - at) {
    region.next = reinterpret_cast<char*>(at + bytes);
    return reinterpret_cast<char*>(at);
  }
  if (void* memory = std::malloc(bytes == 0 ? 1 : bytes)) return memory;
  throw std::bad_alloc();
}

void Give(void* memory) {
  const auto at = reinterpret_cast<std::uintptr_t>(memory);
  if (at >= reinterpret_cast<std::uintptr_t>(region.begin) && at < reinterpret_cast<std::uintptr_t>(region.end)) return;
  std::free(memory);
}

}  // namespace

void* operator new(std::size_t bytes) { return Take(bytes); }
void* operator new[](std::size_t bytes) { return Take(bytes); }
void operator delete(void* memory) noexcept { Give(memory); }
void operator delete[](void* memory) noexcept { Give(memory); }
void operator delete(void* memory, std::size_t) noexcept { Give(memory); }
void operator delete[](void* memory, std::size_t) noexcept { Give(memory); }
