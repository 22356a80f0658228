/*
 * Checks that joined text is cut at 255 bytes, that stored bytes come back unchanged, and that
 * integers of several widths become exact decimal text.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "checklib/text.h"

namespace checklib {
namespace {

TEST(Text, JoinKeepsTheFirst255Bytes) {
  const std::string long200(200, 'a');
  // The parts total 304 bytes: 200 a's leave room for 55 b's, and the tail is dropped whole.
  const Text joined = Join(long200, std::string(100, 'b'), "tail");
  ASSERT_EQ(joined.Size(), 255u);
  EXPECT_EQ(joined.View(), long200 + std::string(55, 'b'));

  // 254 bytes plus y reach the limit exactly, so z is dropped.
  const Text exact = Join(std::string(254, 'x'), 'y', 'z');
  EXPECT_EQ(exact.View(), std::string(254, 'x') + "y");
}

TEST(Text, HoldsAnyBytes) {
  // The explicit length keeps the leading zero byte, which would otherwise end the literal at
  // once.
  const std::string bytes("\0\x1a\xff", 3);
  EXPECT_EQ(Text(bytes).View(), bytes);
}

TEST(Text, DecimalTextHasNoPaddingAndASignWhenNegative) {
  // INT32_MIN is the hard case: its magnitude, 2147483648, does not fit in a signed 32-bit value.
  const struct {
    std::int32_t value;
    const char* text;
  } cases[] = {{0, "0"}, {-5, "-5"}, {32767, "32767"}, {-134, "-134"},
               {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"}};
  for (const auto& c : cases) EXPECT_EQ(DecimalText(c.value).View(), c.text) << c.value;
}

TEST(Text, DecimalTextOf64BitValuesReachesBothLimits) {
  // The braces widen INT32_MAX and INT32_MIN before the arithmetic, which would overflow in 32
  // bits.
  const struct {
    std::int64_t value;
    const char* text;
  } signedCases[] = {{0, "0"}, {-1, "-1"}, {INT64_MAX, "9223372036854775807"}, {INT64_MIN, "-9223372036854775808"},
                     {std::int64_t{INT32_MAX} + 1, "2147483648"}, {std::int64_t{INT32_MIN} - 1, "-2147483649"},
                     {-1000000000000000000, "-1000000000000000000"}};
  for (const auto& c : signedCases) EXPECT_EQ(DecimalText(c.value).View(), c.text) << c.value;
  const struct {
    std::uint64_t value;
    const char* text;
  } unsignedCases[] = {{0, "0"}, {9, "9"}, {10, "10"}, {UINT64_MAX, "18446744073709551615"},
                       {std::uint64_t{INT64_MAX} + 1, "9223372036854775808"}, {10000000000000000000u, "10000000000000000000"}};
  for (const auto& c : unsignedCases) EXPECT_EQ(DecimalText(c.value).View(), c.text) << c.value;
}

// Every integer type keeps its value: none is narrowed to 32 bits on its way.
TEST(Text, DecimalTextTakesEveryIntegerTypeWhole) {
  // Narrowed to a signed 32-bit value, this would print as -1.
  EXPECT_EQ(DecimalText(4294967295u).View(), "4294967295");
  EXPECT_EQ(DecimalText(static_cast<unsigned long long>(UINT64_MAX)).View(), "18446744073709551615");
  EXPECT_EQ(DecimalText(static_cast<long long>(INT64_MIN)).View(), "-9223372036854775808");
  // The low 32 bits of this value are all zero, so narrowing would print 0.
  EXPECT_EQ(DecimalText(std::size_t{1} << 40).View(), "1099511627776");
  EXPECT_EQ(DecimalText(std::int16_t{-32768}).View(), "-32768");
  EXPECT_EQ(DecimalText(std::uint8_t{255}).View(), "255");
}

}  // namespace
}  // namespace checklib
