#pragma once
// Memory for a tool that lives a moment and asks for it piece by piece: one region of
// kLargePageBytes, aligned to them and asked to be backed by one large page, so that its
// first write maps all of it at once where each small page would be a page fault of its
// own. The region is never given back. Where the system has large pages turned off, the
// region is small pages like any other memory; where it cannot be asked at all (no such
// advice, Windows without the privilege) or refuses the mapping, the region is empty.
#include <cstddef>

namespace platform {

inline constexpr std::size_t kLargePageBytes = std::size_t{2} << 20;

struct LargePageRegion {
  char* begin = nullptr;
  std::size_t size = 0;  // kLargePageBytes, or 0: none
};

LargePageRegion MapLargePageRegion();

}  // namespace platform
