// RealText, the text a message shows a real by: the shortest decimal that the files' reader
// reads back as the value, and the correctly rounded reading it falls back on.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "checklib/extended_text.h"
#include "checklib/real_text.h"
#include "tests/support/extended_values.h"

namespace {

using checklib::Extended;
using checklib::RealText;
using testing_support::Decimal;
using testing_support::Int;
using testing_support::kLargestExtended;
using testing_support::NextDown;
using testing_support::NextUp;

struct TextCase {
  Extended value;
  const char* text;
};

// A value as the library reads it from a file, where the shown text is pasted back.
Extended Read(const char* token) {
  Extended value;
  EXPECT_TRUE(checklib::ExtendedFromToken(token, value)) << token;
  return value;
}

bool ReaderReadsBack(const std::string& text, Extended value) {
  Extended read;
  return checklib::ExtendedFromToken(text, read) && testing_support::SameBits(read, value);
}

TEST(RealText, ShowsTheShortestDecimalThatReadsBack) {
  const TextCase cases[] = {
      {Int(0), "0"},
      {-Int(0), "-0"},
      {Decimal("1.5"), "1.5"},
      {Decimal("-2.5"), "-2.5"},
      {Decimal("0.1"), "0.1"},
      {Int(1) / Int(3), "0.33333333333333333334"},
      {Int(1000000), "1000000"},
      {Decimal("123456789012345678"), "123456789012345678"},
      {Decimal("1e20"), "100000000000000000000"},
      // From 2^64 to 1e21 the integer part has more digits than the value needs: the digits
      // behind the shortest ones are zeros, not the binary value's own digits.
      {Read("123456789012345678901"), "123456789012345678900"},
      {Read("123456789012345678904"), "123456789012345678900"},  // the reader's value, not the nearest one
      {Read("18446744073709551616"), "18446744073709551616"},   // 2^64 needs every digit
      {Decimal("1e21"), "1e+21"},
      {Decimal("0.0001"), "0.0001"},
      {Decimal("1e-5"), "1e-05"},
      {NextUp(Decimal("1e-6")), "1.0000000000000000001e-06"},
      {kLargestExtended, "1.189731495357231765e+4932"},
      {-kLargestExtended, "-1.189731495357231765e+4932"},
      {testing_support::kSmallestDenormal, "4e-4951"},
      {testing_support::kInfinity, "inf"},  // the reader never gives it; shown all the same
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
    std::uint64_t significand = random();
    const std::uint16_t signAndExponent = static_cast<std::uint16_t>(random());
    if ((signAndExponent & 0x7FFF) == 0x7FFF) continue;
    if ((signAndExponent & 0x7FFF) != 0) significand |= 1ull << 63;
    const Extended value = checklib::ExtendedFromBits(signAndExponent, significand);
    const checklib::Text text = RealText(value);
    const std::string shown(text.View());
    SCOPED_TRACE(shown);
    // Through the library's reader where it reaches the value from so few digits, else
    // correctly rounded; either way no shorter text would do for that reader.
    const bool throughReader = ReaderReadsBack(shown, value);
    if (!throughReader) {
      EXPECT_EQ(Decimal(shown.c_str()), value);
    }
    std::size_t digits = 0;
    for (const char c : shown.substr(0, shown.find('e'))) digits += c >= '0' && c <= '9';
    if (shown.find('e') != std::string::npos && digits > 1) {
      char shorter[5000];
      std::snprintf(shorter, sizeof shorter, "%.*Lg", static_cast<int>(digits) - 1, checklib::ToLongDouble(value));
      EXPECT_FALSE(throughReader ? ReaderReadsBack(shorter, value) : Decimal(shorter) == value) << shorter;
    }
  }
}

// Reading back where long double is wider than 80 bits: the decimal midway between two
// 80-bit neighbours ties to the even one, a decimal a hair off the midpoint goes to its
// side, though both read as the same wider value when rounded only once to nearest.
TEST(ExtendedFromDecimal, RoundsOnceToTheNearest80BitValue) {
  const struct {
    const char* text;
    Extended expected;
  } cases[] = {
      // 2^64 + 1: midway between 2^64 and 2^64 + 2, ties to the even 2^64.
      {"18446744073709551617", checklib::ExtendedFromBits(0x403F, 1ull << 63)},
      // 2^64 + 3: midway between 2^64 + 2 and 2^64 + 4, ties to the even 2^64 + 4.
      {"18446744073709551619", checklib::ExtendedFromBits(0x403F, (1ull << 63) | 2)},
      // A hair above and below 2^64 + 1, beyond the wider format's precision.
      {"18446744073709551617.000000000000000000000000000000001", checklib::ExtendedFromBits(0x403F, (1ull << 63) | 1)},
      {"18446744073709551616.999999999999999999999999999999999", checklib::ExtendedFromBits(0x403F, 1ull << 63)},
      {"1e-4951", checklib::ExtendedFromBits(0x0000, 0)},  // below half the smallest denormal
      {"4e-4951", testing_support::kSmallestDenormal},
      {"1.18973149535723176515e4932", testing_support::kInfinity},  // beyond the largest's halfway
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_TRUE(testing_support::SameBits(Decimal(c.text), c.expected))
        << testing_support::BitsText(Decimal(c.text)) << " != " << testing_support::BitsText(c.expected);
  }
}

}  // namespace
