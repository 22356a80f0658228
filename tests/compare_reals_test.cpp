// The number comparison's own parts: the tolerance at its bounds in 80-bit arithmetic, the
// texts that show values in messages, and its messages' bytes against iconv.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "examples/compare-reals/messages.h"
#include "examples/compare-reals/number_text.h"
#include "examples/compare-reals/verify_answer.h"
#include "tests/support/cp866_reference.h"

namespace {

using compare_reals::kTolerance;
using compare_reals::RealText;
using compare_reals::WithinTolerance;

long double Up(long double value) { return std::nextafter(value, LDBL_MAX); }
long double Down(long double value) { return std::nextafter(value, -LDBL_MAX); }

struct ToleranceCase {
  const char* what;
  long double expected;
  long double found;
  bool accepted;
};

TEST(Tolerance, AcceptsUpToTheBoundAndNotOneStepBeyond) {
  // 1 + 2^-63 * floor(1e-6 / 2^-63): the largest value above 1 whose distance from 1 is
  // not above the tolerance (the subtraction is exact this close).
  const long double onePlusTolerance = 1.0L + std::floor(kTolerance * 0x1p63L) * 0x1p-63L;
  const ToleranceCase cases[] = {
      {"exactly the tolerance above 0", 0.0L, kTolerance, true},
      {"exactly the tolerance below 0", 0.0L, -kTolerance, true},
      {"one step beyond above 0", 0.0L, Up(kTolerance), false},
      {"one step beyond below 0", 0.0L, Down(-kTolerance), false},
      // The double nearest to 1e-6 lies below the 80-bit one: a tolerance kept in double
      // would refuse this.
      {"80-bit tolerance, not double", 0.0L, 1e-6L, true},
      {"largest distance above 1", 1.0L, onePlusTolerance, true},
      {"one step beyond above 1", 1.0L, Up(onePlusTolerance), false},
      {"absolute below 1 in magnitude", 1e-9L, 1e-9L + 9e-7L, true},
      {"absolute, beyond", 1e-9L, 2e-6L, false},
      {"relative at 1e6: 1e-6 * 1e6 rounds to exactly 1", 1e6L, 1e6L + 1.0L, true},
      {"relative at 1e6, beyond", 1e6L, Up(1e6L + 1.0L), false},
      {"relative for a negative expected value", -1e6L, -1e6L - 1.0L, true},
      {"relative at the top of the range", LDBL_MAX, LDBL_MAX * (1 - 5e-7L), true},
      {"a difference that overflows", LDBL_MAX, -LDBL_MAX, false},
      {"negative zero", 0.0L, -0.0L, true},
      {"smallest denormal against zero", 0.0L, LDBL_TRUE_MIN, true},
  };
  for (const ToleranceCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WithinTolerance(c.found, c.expected), c.accepted);
  }
}

struct TextCase {
  long double value;
  const char* text;
};

TEST(RealText, ShowsTheShortestDecimalThatReadsBack) {
  const TextCase cases[] = {
      {0.0L, "0"},
      {-0.0L, "-0"},
      {1.5L, "1.5"},
      {-2.5L, "-2.5"},
      {0.1L, "0.1"},
      {1.0L / 3.0L, "0.33333333333333333334"},
      {1e6L, "1000000"},
      {123456789012345678.0L, "123456789012345678"},
      {1e20L, "100000000000000000000"},
      {1e21L, "1e+21"},
      {0.0001L, "0.0001"},
      {1e-5L, "1e-05"},
      {Up(1e-6L), "1.0000000000000000001e-06"},
      {LDBL_MAX, "1.189731495357231765e+4932"},
      {-LDBL_MAX, "-1.189731495357231765e+4932"},
      {LDBL_TRUE_MIN, "4e-4951"},
      {HUGE_VALL, "inf"},  // the reader never gives it; shown all the same
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(std::string(RealText(c.value).View()), c.text);
  }
}

TEST(RealText, EveryFiniteValueReadsBackAsItself) {
  std::mt19937_64 random(20261222);
  for (int i = 0; i < 5000; ++i) {
    // Any sign, any exponent (the largest is infinity and skipped), an explicit top bit
    // unless the value is denormal.
    const std::uint64_t mantissa = random();
    const std::uint16_t signAndExponent = static_cast<std::uint16_t>(random());
    if ((signAndExponent & 0x7FFF) == 0x7FFF) continue;
    long double value = 0;
    unsigned char bytes[sizeof value] = {};
    std::memcpy(bytes, &mantissa, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    if ((signAndExponent & 0x7FFF) != 0) bytes[7] |= 0x80;
    std::memcpy(&value, bytes, 10);
    const checklib::Text text = RealText(value);
    const std::string shown(text.View());
    SCOPED_TRACE(shown);
    EXPECT_EQ(std::strtold(shown.c_str(), nullptr), value);
    // No shorter text would do: one digit less no longer reads back.
    std::size_t digits = 0;
    for (const char c : shown.substr(0, shown.find('e'))) digits += c >= '0' && c <= '9';
    if (shown.find('e') != std::string::npos && digits > 1) {
      char shorter[48];
      std::snprintf(shorter, sizeof shorter, "%.*Le", static_cast<int>(digits) - 2, value);
      EXPECT_NE(std::strtold(shorter, nullptr), value) << shorter;
    }
  }
}

TEST(MessageBytes, CompareRealsMessagesAreCodePage866) {
  for (const auto& message : compare_reals::messages::kAll) {
    const std::string source(reinterpret_cast<const char*>(message.source.data()), message.source.size());
    SCOPED_TRACE(source);
    EXPECT_EQ(std::string(message.bytes), testing_support::Utf8ToCp866(message.source));
  }
}

}  // namespace
