// The software extended type against the x87, bit for bit: random operand pairs shaped for
// each operation, a table of results whose bits are written out (it also runs where there
// is no x87), a digest of many results recorded from the x87, the reader's powers of ten,
// and the library's number reader run over both on every real token of the suite.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "checklib/extended.h"
#include "checklib/soft_extended.h"
#include "library/internal/decimal_powers.h"
#include "library/internal/number_syntax.h"
#include "platform/extended_arithmetic.h"
#include "tests/support/extended_operands.h"

namespace {

using checklib::SoftExtended;
using testing_support::ExtendedOperands;
using testing_support::PairShape;

// Gives the sign and exponent word, then the significand, in fixed width: 1 prints as
// 3fff:8000000000000000. The 21 characters and the terminator fit in the buffer.
std::string Hex(SoftExtended x) {
  char text[32];
  std::snprintf(text, sizeof text, "%04x:%016" PRIx64, x.SignExponent(), x.Significand());
  return text;
}

// Compares encodings, not values: operator== takes -0 and +0 as equal and a NaN as unequal to
// itself, so it could check neither the sign of a zero nor the payload of a NaN.
bool SameBits(SoftExtended x, SoftExtended y) {
  return x.SignExponent() == y.SignExponent() && x.Significand() == y.Significand();
}

SoftExtended Bits(std::uint16_t signExponent, std::uint64_t significand) {
  return SoftExtended::FromBits(signExponent, significand);
}

// One arithmetic operation in both types, with the shape of operand pairs it is tried on.
struct Operation {
  const char* name;
  PairShape shape;
  SoftExtended (*soft)(SoftExtended, SoftExtended);
  long double (*hardware)(long double, long double);
};

// The order is part of the recorded data: an entry's index plus one seeds its operand generator,
// and the index picks its digest in kRecordedDigests. Sum and Difference share a shape but,
// through their seeds, not a generator state.
const Operation kOperations[] = {
    {"Sum", PairShape::Sum, [](SoftExtended a, SoftExtended b) { return a + b; },
     [](long double a, long double b) { return a + b; }},
    {"Difference", PairShape::Sum, [](SoftExtended a, SoftExtended b) { return a - b; },
     [](long double a, long double b) { return a - b; }},
    {"Product", PairShape::Product, [](SoftExtended a, SoftExtended b) { return a * b; },
     [](long double a, long double b) { return a * b; }},
    {"Quotient", PairShape::Quotient, [](SoftExtended a, SoftExtended b) { return a / b; },
     [](long double a, long double b) { return a / b; }},
};

// The six comparisons of a pair as the bits of one number, < first.
unsigned ComparisonBits(SoftExtended a, SoftExtended b) {
  // Equal operands set <=, >= and ==, which is 2 + 8 + 16 = 0b011010; a smaller first operand
  // gives 1 + 2 + 32 = 0b100011; an unordered pair sets != alone, 0b100000.
  return (a < b) | (a <= b) << 1 | (a > b) << 2 | (a >= b) << 3 | (a == b) << 4 | (a != b) << 5;
}

// FNV-1a over the ten bytes of each result.
struct Digest {
  // The 64-bit FNV offset basis; Byte multiplies by the matching prime. The running value depends
  // on the order of the results, so a digest is comparable only over the same sequence of pairs.
  std::uint64_t value = 0xCBF29CE484222325u;
  void Add(SoftExtended x) {
    // Shifts take the bytes out lowest first, whatever the byte order of the machine, so that a
    // digest recorded on x86 holds on other targets.
    for (int i = 0; i < 8; ++i) Byte(static_cast<unsigned>(x.Significand() >> (8 * i)));
    Byte(x.SignExponent() & 0xFFu);
    Byte(x.SignExponent() >> 8);
  }
  // Only the low byte counts, so callers may pass wider values. FNV-1a needs the xor before the
  // multiplication, and the product is meant to wrap modulo 2^64.
  void Byte(unsigned byte) { value = (value ^ (byte & 0xFFu)) * 0x100000001B3u; }
};

// Results whose bits are written out: each behaviour that the random pairs hit by the
// million, pinned by name, so that a target without the x87 checks them too.
struct Case {
  const char* what;
  char op;  // + - * /
  SoftExtended a;
  SoftExtended b;
  SoftExtended expected;
};

// The integer bit alone. It means 1 only beside exponent 0x3FFF: with 0x7FFF the same significand
// is infinity, with 0x0001 the smallest normal number.
constexpr std::uint64_t kOne = 0x8000000000000000u;
// kCases copies this constant and the two below it while it is being initialised, so they have to
// be defined above it.
const SoftExtended kPlusOne = Bits(0x3FFF, kOne);
// What the x87 returns for an invalid operation: the sign set, the exponent all ones and the top
// two significand bits set.
const SoftExtended kDefaultNaN = Bits(0xFFFF, 0xC000000000000000u);
const SoftExtended kInfinity = Bits(0x7FFF, kOne);

const Case kCases[] = {
    {"1 + 2^-64 is a tie: stays even", '+', kPlusOne, Bits(0x3FBF, kOne), kPlusOne},
    {"odd + half an ulp ties up to even", '+', Bits(0x3FFF, kOne | 1), Bits(0x3FBF, kOne), Bits(0x3FFF, kOne | 2)},
    {"just above half an ulp rounds up", '+', kPlusOne, Bits(0x3FBF, kOne | 1), Bits(0x3FFF, kOne | 1)},
    {"far smaller operand leaves a sticky bit only", '+', kPlusOne, Bits(0x0001, kOne), kPlusOne},
    {"carry out of the significand", '+', Bits(0x3FFF, ~std::uint64_t{0}), Bits(0x3FBF, kOne), Bits(0x4000, kOne)},
    {"x - x is +0", '-', Bits(0x4005, 0xABCDEF0123456789u), Bits(0x4005, 0xABCDEF0123456789u), Bits(0x0000, 0)},
    {"-0 + -0 is -0", '+', Bits(0x8000, 0), Bits(0x8000, 0), Bits(0x8000, 0)},
    {"-0 + +0 is +0", '+', Bits(0x8000, 0), Bits(0x0000, 0), Bits(0x0000, 0)},
    {"cancellation down to one bit", '-', Bits(0x3FFF, kOne | 1), kPlusOne, Bits(0x3FC0, kOne)},
    {"difference of neighbours in the denormals", '-', Bits(0x0001, kOne), Bits(0x0000, ~kOne), Bits(0x0000, 1)},
    {"denormals add exactly into the normals", '+', Bits(0x0000, 0x4000000000000000u),
     Bits(0x0000, 0x4000000000000000u), Bits(0x0001, kOne)},
    {"inf - inf is the default NaN", '-', kInfinity, kInfinity, kDefaultNaN},
    {"largest finite doubled overflows", '+', Bits(0x7FFE, ~std::uint64_t{0}), Bits(0x7FFE, ~std::uint64_t{0}),
     kInfinity},
    {"product tie up to even", '*', Bits(0x3FFF, kOne | 1), Bits(0x3FFF, 0xC000000000000000u),
     Bits(0x3FFF, 0xC000000000000002u)},
    {"product tie down to even", '*', Bits(0x3FFF, 0x8000000080000000u), Bits(0x3FFF, 0x8000000080000000u),
     Bits(0x3FFF, 0x8000000100000000u)},
    {"product underflows to a rounded denormal", '*', Bits(0x0001, 0xC000000000000001u), Bits(0x3FFE, kOne),
     Bits(0x0000, 0x6000000000000000u)},
    {"half the smallest denormal ties to zero", '*', Bits(0x0000, 1), Bits(0x3FFE, kOne), Bits(0x0000, 0)},
    {"above half the smallest denormal rounds up", '*', Bits(0x0000, 3), Bits(0x3FFD, kOne), Bits(0x0000, 1)},
    {"largest denormal rounds up to the smallest normal", '*', Bits(0x0000, ~kOne),
     Bits(0x3FFF, 0x8000000000000001u), Bits(0x0001, kOne)},
    {"product overflows to infinity", '*', Bits(0x7FFE, kOne), Bits(0x4000, kOne), kInfinity},
    {"0 × inf is the default NaN", '*', Bits(0x0000, 0), Bits(0xFFFF, kOne), kDefaultNaN},
    {"signed zero product", '*', Bits(0x8000, 0), Bits(0x3FFF, kOne), Bits(0x8000, 0)},
    {"1/3", '/', kPlusOne, Bits(0x4000, 0xC000000000000000u), Bits(0x3FFD, 0xAAAAAAAAAAAAAAABu)},
    {"2/3 rounds down", '/', Bits(0x4000, kOne), Bits(0x4000, 0xC000000000000000u), Bits(0x3FFE, 0xAAAAAAAAAAAAAAABu)},
    {"just above a tie in a quotient rounds up", '/', kPlusOne, Bits(0x3FFF, ~std::uint64_t{0}), Bits(0x3FFE, kOne | 1)},
    {"x / 0 is a signed infinity", '/', Bits(0x3FFF, kOne), Bits(0x8000, 0), Bits(0xFFFF, kOne)},
    {"0 / 0 is the default NaN", '/', Bits(0x0000, 0), Bits(0x8000, 0), kDefaultNaN},
    {"quotient into the denormals, tie to even", '/', Bits(0x0001, 0xC000000000000000u), Bits(0x4000, kOne),
     Bits(0x0000, 0x6000000000000000u)},
    {"pseudo-denormal is read as exponent 1", '*', Bits(0x0000, kOne), kPlusOne, Bits(0x0001, kOne)},
    {"unnormal is an invalid operand", '+', kPlusOne, Bits(0x4000, 0x4000000000000000u), kDefaultNaN},
    {"pseudo-infinity is an invalid operand", '*', kPlusOne, Bits(0x7FFF, 0), kDefaultNaN},
    {"invalid wins over a NaN", '+', Bits(0x7FFF, 0xC000000000000001u), Bits(0x4000, 0), kDefaultNaN},
    {"a signalling NaN comes back quiet", '+', Bits(0x7FFF, 0x8000000000000005u), kPlusOne,
     Bits(0x7FFF, 0xC000000000000005u)},
    {"of two NaNs the larger significand wins", '-', Bits(0x7FFF, 0xC000000000000001u),
     Bits(0xFFFF, 0xC000000000000002u), Bits(0xFFFF, 0xC000000000000002u)},
    {"a quiet NaN wins over a signalling one", '/', Bits(0x7FFF, 0x8000000000000007u),
     Bits(0xFFFF, 0xC000000000000000u), Bits(0xFFFF, 0xC000000000000000u)},
    {"equal NaN significands: the positive one", '*', Bits(0xFFFF, 0xC000000000000007u),
     Bits(0x7FFF, 0xC000000000000007u), Bits(0x7FFF, 0xC000000000000007u)},
};

// Any character but + - * divides. The hardware test chooses its operation by the same rule, so
// both read the table alike.
SoftExtended Apply(char op, SoftExtended a, SoftExtended b) {
  switch (op) {
    case '+':
      return a + b;
    case '-':
      return a - b;
    case '*':
      return a * b;
    default:
      return a / b;
  }
}

TEST(SoftExtended, WrittenOutResults) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const SoftExtended result = Apply(c.op, c.a, c.b);
    // Both encodings go into the message, since a decimal value would hide a wrong last bit or NaN
    // payload.
    EXPECT_TRUE(SameBits(result, c.expected)) << Hex(result) << " != " << Hex(c.expected);
  }
}

TEST(SoftExtended, Comparisons) {
  const SoftExtended minusZero = Bits(0x8000, 0);
  const SoftExtended zero = Bits(0x0000, 0);
  const SoftExtended quietNaN = Bits(0x7FFF, 0xC000000000000000u);
  // A nonzero exponent with the integer bit clear, an encoding the x87 treats as an invalid
  // operand.
  const SoftExtended unnormal = Bits(0x3FFF, 0x4000000000000000u);
  // Exponent 0 with the integer bit set. It is read as exponent 1, so it has the value of
  // smallestNormal although the bits differ: the comparison must go by value here.
  const SoftExtended pseudoDenormal = Bits(0x0000, kOne);
  const SoftExtended smallestNormal = Bits(0x0001, kOne);
  const struct {
    const char* what;
    SoftExtended a;
    SoftExtended b;
    unsigned expected;  // ComparisonBits
  } cases[] = {
      {"-0 == +0", minusZero, zero, 0b011010},
      {"NaN is unordered with itself", quietNaN, quietNaN, 0b100000},
      {"unnormal is unordered", unnormal, unnormal, 0b100000},
      {"pseudo-denormal equals the smallest normal", pseudoDenormal, smallestNormal, 0b011010},
      {"-inf < largest negative", -kInfinity, Bits(0xFFFE, ~std::uint64_t{0}), 0b100011},
      {"negative magnitudes order backwards", Bits(0xBFFF, kOne | 1), -kPlusOne, 0b100011},
      {"denormal > -0", Bits(0x0000, 1), minusZero, 0b101100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ComparisonBits(c.a, c.b), c.expected);
  }
}

TEST(SoftExtended, ConstantsAndSignBits) {
  // The value is -1. Being constexpr, it makes the static_asserts below also prove that these
  // functions can be evaluated at compile time.
  constexpr SoftExtended x = SoftExtended::FromBits(0xBFFF, kOne);
  static_assert(x.SignExponent() == 0xBFFF && x.Significand() == kOne);
  static_assert(Fabs(x).SignExponent() == 0x3FFF && (-x).SignExponent() == 0x3FFF);
  // Infinity needs the integer bit: exponent 0x7FFF with a zero significand is the pseudo-infinity
  // and does not count.
  static_assert(IsInf(SoftExtended::FromBits(0xFFFF, kOne)) && !IsInf(SoftExtended::FromBits(0x7FFF, 0)));
  // IsNaN takes in the invalid encodings too, such as exponent 0x4000 without the integer bit; a
  // pseudo-denormal is a number and stays out.
  static_assert(IsNaN(SoftExtended::FromBits(0x7FFF, 1)) && IsNaN(SoftExtended::FromBits(0x4000, 1)) &&
                !IsNaN(SoftExtended::FromBits(0x0000, kOne)) && !IsNaN(x));
  // Negation leaves a signalling NaN signalling, as fchs does.
  EXPECT_TRUE(SameBits(-Bits(0x7FFF, kOne | 5), Bits(0xFFFF, kOne | 5)));
  // INT32_MAX is 31 one bits: the exponent is 0x3FFF + 30 = 0x401D and the significand 0x7FFFFFFF
  // shifted left by 33. INT32_MIN is the edge case, as its magnitude 2^31 does not fit in an
  // int32_t.
  const struct {
    std::int32_t i;
    SoftExtended expected;
  } ints[] = {{0, Bits(0x0000, 0)},
              {1, kPlusOne},
              {-3, Bits(0xC000, 0xC000000000000000u)},
              {INT32_MAX, Bits(0x401D, 0xFFFFFFFE00000000u)},
              {INT32_MIN, Bits(0xC01E, kOne)}};
  for (const auto& c : ints) EXPECT_TRUE(SameBits(checklib::SoftExtendedFromInt32(c.i), c.expected)) << c.i;
}

// A digest of the first pairs of each operation, recorded from the x87: on x86 the
// hardware must still give it (the generator did not change), elsewhere the software must.
constexpr long kDigestPairs = 200000;
// Sum, Difference, Product, Quotient, comparisons.
constexpr std::uint64_t kRecordedDigests[] = {3195595217987025507u, 14033351265701905437u, 18442496467967517891u,
                                              1054477491854422716u, 11253721025166957093u};

// Takes 0 to 3 for an entry of kOperations and 4 for the comparisons, the order of
// kRecordedDigests.
std::uint64_t SoftDigest(std::size_t operation) {
  // Seeds 1 to 5. The hardware tests start their generators with the same seeds and shapes, so
  // their first kDigestPairs pairs are the ones digested here.
  ExtendedOperands operands(operation + 1);
  Digest digest;
  for (long i = 0; i < kDigestPairs; ++i) {
    if (operation < 4) {
      const auto pair = operands.NextPair(kOperations[operation].shape);
      digest.Add(kOperations[operation].soft(pair.a, pair.b));
    } else {
      const auto pair = operands.NextPair(PairShape::Comparison);
      // A comparison adds one byte to the digest, where an arithmetic result adds ten.
      digest.Byte(ComparisonBits(pair.a, pair.b));
    }
  }
  return digest.value;
}

// Where the hardware tests run too, they tell the causes of a failure apart: if their digest also
// fails, the operand sequence has changed; if it still holds, the software arithmetic has.
TEST(SoftExtended, MatchesTheDigestRecordedFromTheX87) {
  for (std::size_t operation = 0; operation < 5; ++operation)
    EXPECT_EQ(SoftDigest(operation), kRecordedDigests[operation]) << operation;
}

#if CHECKER_X87_LONG_DOUBLE

// The library's Extended, whichever type it is on this build, as the software type.
SoftExtended AsSoft(checklib::Extended x) { return Bits(checklib::SignExponentOf(x), checklib::SignificandOf(x)); }

// Pairs per operation: SOFT_EXTENDED_PAIRS in the environment, else the build's default
// (smaller under the sanitizers), else ten million.
#ifndef SOFT_EXTENDED_DEFAULT_PAIRS
#define SOFT_EXTENDED_DEFAULT_PAIRS 10000000
#endif
// An empty variable counts as unset. A count below kDigestPairs still compares pair by pair but
// leaves the hardware digests unchecked.
long PairCount() {
  const char* text = std::getenv("SOFT_EXTENDED_PAIRS");
  return text != nullptr && *text != '\0' ? std::atol(text) : SOFT_EXTENDED_DEFAULT_PAIRS;
}

// The same ten bytes as the x87 stores them: significand, then sign and exponent.
long double ToHardware(SoftExtended x) {
  // Copying bytes brings NaN payloads and invalid encodings over unchanged. The x87 format fills
  // ten bytes of the long double; what follows them is padding.
  long double value = 0;
  const std::uint64_t significand = x.Significand();
  const std::uint16_t signExponent = x.SignExponent();
  std::memcpy(&value, &significand, 8);
  std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &signExponent, 2);
  return value;
}
// Reads the ten meaningful bytes only. The padding behind them has no defined content, so
// comparing whole long doubles by memory could report false differences.
SoftExtended ToSoft(long double x) {
  std::uint64_t significand;
  std::uint16_t signExponent;
  std::memcpy(&significand, &x, 8);
  std::memcpy(&signExponent, reinterpret_cast<const unsigned char*>(&x) + 8, 2);
  return Bits(signExponent, significand);
}

class AgainstTheX87 : public testing::Test {
 protected:
  // x87 results depend on the precision and rounding set in its control word, so tests that
  // calculate on it derive from this fixture and have the preparation done before their body
  // starts.
  void SetUp() override { platform::PrepareExtendedArithmetic(); }
};

// Holds the expected column itself to the hardware: a wrong entry in the table fails here even if
// the software type agrees with it.
TEST_F(AgainstTheX87, WrittenOutResultsAreTheHardwaresToo) {
  for (const Case& c : kCases) {
    const long double a = ToHardware(c.a);
    const long double b = ToHardware(c.b);
    const long double result = c.op == '+' ? a + b : c.op == '-' ? a - b : c.op == '*' ? a * b : a / b;
    EXPECT_TRUE(SameBits(ToSoft(result), c.expected)) << c.what << ": " << Hex(ToSoft(result));
  }
}

// The parameter is an index into kOperations; the x87 preparation is inherited.
class RandomPairs : public AgainstTheX87, public testing::WithParamInterface<std::size_t> {};

TEST_P(RandomPairs, AreBitForBitTheX87s) {
  const Operation& operation = kOperations[GetParam()];
  // Must stay the seed that SoftDigest uses for this operation, or the digest below would cover
  // other pairs than the recorded one.
  ExtendedOperands operands(GetParam() + 1);
  Digest digest;
  long mismatches = 0;
  const long count = PairCount();
  for (long i = 0; i < count; ++i) {
    const auto pair = operands.NextPair(operation.shape);
    const SoftExtended soft = operation.soft(pair.a, pair.b);
    const SoftExtended hardware = ToSoft(operation.hardware(ToHardware(pair.a), ToHardware(pair.b)));
    // The hardware's result goes into the digest, not the software's, so the recorded value is
    // checked independently of the type under test.
    if (i < kDigestPairs) digest.Add(hardware);
    // The count goes up for each mismatch, but only the first ten are printed; a systematic error
    // over millions of pairs would otherwise flood the log.
    if (!SameBits(soft, hardware) && ++mismatches <= 10)
      ADD_FAILURE() << Hex(pair.a) << " " << operation.name << " " << Hex(pair.b) << ": " << Hex(soft)
                    << ", the x87 gives " << Hex(hardware);
  }
  EXPECT_EQ(mismatches, 0) << "of " << count;
  // A shorter run has digested fewer pairs and could not match the recorded value.
  if (count >= kDigestPairs) {
    EXPECT_EQ(digest.value, kRecordedDigests[GetParam()]);
  }
}

// The range excludes its end, so it covers indices 0 to 3. A new entry in kOperations is tested
// only once this bound is raised and its digest recorded.
INSTANTIATE_TEST_SUITE_P(Operations, RandomPairs, testing::Range<std::size_t>(0, 4),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                           // The name becomes part of the test's name, so it has to be unique and
                           // made of letters, digits and underscores.
                           return std::string(kOperations[info.param].name);
                         });

// Keeps the bit order of ComparisonBits: the two numbers are compared directly, and this one feeds
// the recorded digest.
unsigned HardwareComparisonBits(long double a, long double b) {
  return (a < b) | (a <= b) << 1 | (a > b) << 2 | (a >= b) << 3 | (a == b) << 4 | (a != b) << 5;
}

TEST_F(AgainstTheX87, ComparisonsOfRandomPairs) {
  // The seed SoftDigest arrives at for the comparisons, 4 + 1.
  ExtendedOperands operands(5);
  Digest digest;
  long mismatches = 0;
  const long count = PairCount();
  for (long i = 0; i < count; ++i) {
    const auto pair = operands.NextPair(PairShape::Comparison);
    const unsigned soft = ComparisonBits(pair.a, pair.b);
    const unsigned hardware = HardwareComparisonBits(ToHardware(pair.a), ToHardware(pair.b));
    if (i < kDigestPairs) digest.Byte(hardware);
    if (soft != hardware && ++mismatches <= 10)
      ADD_FAILURE() << Hex(pair.a) << " vs " << Hex(pair.b) << ": " << soft << ", the x87 gives " << hardware;
  }
  EXPECT_EQ(mismatches, 0) << "of " << count;
  if (count >= kDigestPairs) {
    EXPECT_EQ(digest.value, kRecordedDigests[4]);
  }
}

TEST_F(AgainstTheX87, OneOperandFunctions) {
  // A seed of its own; no digest is recorded for these functions, so the sequence may change
  // freely.
  ExtendedOperands operands(6);
  long mismatches = 0;
  for (long i = 0; i < PairCount() / 10; ++i) {
    const SoftExtended x = operands.NextOperand();
    const long double h = ToHardware(x);
    const bool same = SameBits(-x, ToSoft(-h)) && SameBits(Fabs(x), ToSoft(__builtin_fabsl(h))) &&
                      IsNaN(x) == std::isnan(h) && IsInf(x) == std::isinf(h);
    if (!same && ++mismatches <= 10) ADD_FAILURE() << Hex(x);
  }
  EXPECT_EQ(mismatches, 0);
  std::mt19937 random(13);
  for (int i = 0; i < 1000000; ++i) {
    // The generator yields 32 random bits, and the cast turns the upper half into negative
    // numbers, so the whole int32_t range is drawn from. Each value fits the 64-bit significand,
    // so the conversion is exact.
    const auto n = static_cast<std::int32_t>(random());
    ASSERT_TRUE(SameBits(checklib::SoftExtendedFromInt32(n), ToSoft(static_cast<long double>(n)))) << n;
  }
}

// Squaring 1e8 on both types gives the same bits, and the reader's table holds those
// squares up to 1e64. From 1e128 on each square drifts further from the decimal power
// (one unit in the last place at 1e128, 34 at 1e4096), so the table's nearest values
// must stay written out as bits.
TEST_F(AgainstTheX87, PowersOfTenBySquaring) {
  SoftExtended soft = checklib::SoftExtendedFromInt32(100000000);
  long double hardware = 1e8L;
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(testing::Message() << "T" << i);
    EXPECT_TRUE(SameBits(soft, ToSoft(hardware))) << Hex(soft) << " != " << Hex(ToSoft(hardware));
    // Checked in both directions: the squares must equal the table for i up to 3 (1e64) and must
    // differ from i = 4 (1e128) on. 1e8 and 1e16 are exact; 1e32 is the first rounded one, since
    // 5^32 needs 75 bits.
    EXPECT_EQ(SameBits(soft, AsSoft(checklib::kTenPowers[i])), i <= 3) << Hex(soft);
    // Each step doubles the decimal exponent, from 8 to 4096 at i = 9. The last squaring overflows
    // to infinity, but the loop ends before that value is compared.
    soft = soft * soft;
    hardware = hardware * hardware;
  }
  // Covers 1 to 1e7; p finishes at 1e8, still well inside an int.
  for (int i = 0, p = 1; i < 8; ++i, p *= 10)
    EXPECT_TRUE(SameBits(checklib::SoftExtendedFromInt32(p), AsSoft(checklib::kSmallTenPowers[i])));
}

// Every blank-separated piece of every string literal of the test sources, every token of
// every file of the case folders, and tokens shaped like the number tests' generated ones.
std::vector<std::string> TokensOfTheSuite() {
  std::vector<std::string> tokens;
  auto addTokensOf = [&](const std::string& text) {
    std::istringstream words(text);
    for (std::string word; words >> word;) tokens.push_back(word);
  };
  auto contentOf = [](const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  };
  // Matches literals without a backslash. After a literal with an escape, a match may begin at its
  // closing quote and take in code between literals; that only adds tokens, which the readers must
  // judge alike as well.
  const std::regex literal("\"([^\"\\\\]*)\"");
  // Not recursive: only .cpp files directly in this folder are read, while folders whose name ends
  // in "cases" are walked to their full depth. The order of entries is unspecified, and the test
  // does not rely on it.
  for (const auto& entry : std::filesystem::directory_iterator(TESTS_DIR)) {
    const std::filesystem::path& path = entry.path();
    if (entry.is_regular_file() && path.extension() == ".cpp") {
      const std::string source = contentOf(path);
      for (std::sregex_iterator it(source.begin(), source.end(), literal), end; it != end; ++it) addTokensOf((*it)[1]);
    } else if (entry.is_directory() && path.filename().string().ends_with("cases")) {
      for (const auto& file : std::filesystem::recursive_directory_iterator(path))
        if (file.is_regular_file()) addTokensOf(contentOf(file.path()));
    }
  }
  // The fixed seed gives the same generated tokens on each run, so a failure can be repeated.
  std::mt19937_64 random(20261222);
  for (int round = 0; round < 20000; ++round) {
    std::string digits;
    for (int i = 0, n = 1 + static_cast<int>(random() % 19); i < n; ++i) digits += static_cast<char>('0' + random() % 10);
    // The split may fall at either end, which also yields forms such as ".123e5" and "123.e5".
    const std::size_t split = random() % (digits.size() + 1);
    // Exponents run from -4998 to 4998, past both ends of the type's range (its largest value is
    // about 1.2e4932), so overflow and underflow in the reader are exercised too.
    tokens.push_back(digits.substr(0, split) + "." + digits.substr(split) + "e" +
                     std::to_string(static_cast<int>(random() % 9997) - 4998));
  }
  return tokens;
}

// The library's reader itself, run over the x87 and over the software type: both must
// accept the same tokens and give the same bits, and the build's own reader with them.
TEST_F(AgainstTheX87, ReaderOnEveryRealTokenOfTheSuite) {
  int reals = 0;
  for (const std::string& token : TokensOfTheSuite()) {
    checklib::Extended expected;
    // The build's own reader sets the reference, first for acceptance and then for the bits.
    const bool accepted = checklib::ParseExtended(token, expected);
    long double hardware = 0;
    SoftExtended soft;
    ASSERT_EQ(checklib::ParseReal(token, hardware), accepted) << token;
    ASSERT_EQ(checklib::ParseReal(token, soft), accepted) << token;
    // A rejected token has no value to compare; the agreement on rejecting it was checked just
    // above.
    if (!accepted) continue;
    ++reals;
    // Stops the test at the first difference, because the reference itself is then in doubt. The
    // software check after it goes on, so one run lists each token that differs.
    ASSERT_TRUE(SameBits(ToSoft(hardware), AsSoft(expected))) << token;
    EXPECT_TRUE(SameBits(soft, AsSoft(expected))) << token << ": " << Hex(soft) << " != " << Hex(AsSoft(expected));
  }
  // Guards against a run that compares next to nothing. The generated tokens number exactly 20000,
  // so passing this also proves that at least one number came from the files.
  EXPECT_GT(reals, 20000);
}

#else

// Stands in for the fixture of the same name in the other branch, so a report from such a target
// shows a skipped test instead of silently lacking the comparison.
TEST(AgainstTheX87, NeedsAnX87) {
  GTEST_SKIP() << "this target has no x87 to compare with; the software type is held to the results "
                  "written out above and to the digests recorded from the x87";
}

#endif

}  // namespace
