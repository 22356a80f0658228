#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "checklib/text.h"

namespace checklib {
namespace {

TEST(Text, JoinKeepsTheFirst255Bytes) {
  const std::string long200(200, 'a');
  const Text joined = Join(long200, std::string(100, 'b'), "tail");
  ASSERT_EQ(joined.Size(), 255u);
  EXPECT_EQ(joined.View(), long200 + std::string(55, 'b'));

  const Text exact = Join(std::string(254, 'x'), 'y', 'z');
  EXPECT_EQ(exact.View(), std::string(254, 'x') + "y");
}

TEST(Text, HoldsAnyBytes) {
  const std::string bytes("\0\x1a\xff", 3);
  EXPECT_EQ(Text(bytes).View(), bytes);
}

TEST(Text, DecimalTextHasNoPaddingAndASignWhenNegative) {
  const struct {
    std::int32_t value;
    const char* text;
  } cases[] = {{0, "0"}, {-5, "-5"}, {32767, "32767"}, {-134, "-134"},
               {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"}};
  for (const auto& c : cases) EXPECT_EQ(DecimalText(c.value).View(), c.text) << c.value;
}

}  // namespace
}  // namespace checklib
