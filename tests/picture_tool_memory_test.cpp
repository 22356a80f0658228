// The picture tools' allocator (picture/tool_memory.cpp), linked into this test as into the
// tools: every block aligned as operator new promises, none overlapping another, whether it
// came from the large page or, once that is full, from the C library's heap; and each
// given back as it was taken, so that the heap never frees what it did not give.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/large_page_region.h"

namespace {

struct Block {
  unsigned char* bytes;
  std::size_t size;
  unsigned char mark;
};

// Sizes odd and even, small and page-sized, taken in turn until more than the large page
// holds has been taken.
constexpr std::size_t kSizes[] = {1, 3, 16, 17, 100, 4095, 65536, 300000};

TEST(PictureToolMemory, BlocksAreAlignedApartAndGivenBackAsTaken) {
  std::vector<Block> blocks;
  blocks.reserve(4096);
  std::size_t taken = 0;
  for (std::size_t i = 0; taken <= 2 * platform::kLargePageBytes; ++i) {
    const std::size_t size = kSizes[i % std::size(kSizes)];
    auto* bytes = static_cast<unsigned char*>(::operator new(size));
    SCOPED_TRACE(testing::Message() << "block " << i << " of " << size << " bytes");
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bytes) % __STDCPP_DEFAULT_NEW_ALIGNMENT__, 0u);
    const auto mark = static_cast<unsigned char>(i % 251 + 1);
    for (std::size_t k = 0; k < size; ++k) bytes[k] = mark;
    blocks.push_back({bytes, size, mark});
    taken += size;
  }
  for (const Block& block : blocks) {
    bool intact = true;
    for (std::size_t k = 0; k < block.size; ++k) intact = intact && block.bytes[k] == block.mark;
    EXPECT_TRUE(intact) << "a block of " << block.size << " bytes was written over by another";
  }
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (i % 2 == 0) {
      ::operator delete(blocks[i].bytes);
    } else {
      ::operator delete(blocks[i].bytes, blocks[i].size);
    }
  }
  auto* array = new int[7];
  delete[] array;
}

}  // namespace
