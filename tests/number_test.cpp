/*
 * Checks how integer and extended-precision tokens are parsed, by two routes: valid tokens are
 * written to a temporary file and read back through a stream, while most malformed ones go
 * straight to the Parse functions. Faults met while reading a stream are run through RunOnStream,
 * which yields the exit code and console bytes to compare. The tables of powers of ten are checked
 * against decimal text, and a separate evaluation built from the same text then checks generated
 * real tokens bit for bit. The stream tests share one global stream, so each opens it on its own
 * file before reading.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <functional>
#include <string>
#include <vector>

#include "checklib/char_stream.h"
#include "checklib/numbers.h"
#include "harness/child_run.h"
#include "library/internal/decimal_powers.h"
#include "library/internal/number_syntax.h"
#include "tests/support/extended_values.h"
#include "tests/support/in_process_test.h"
#include "tests/support/stream_run.h"
#include "casekit/temp_dir.h"

namespace checklib {
namespace {

using testing_support::BitsText;
using testing_support::ChildOutcome;
using testing_support::Cp866;
using testing_support::Decimal;
using testing_support::RunOnStream;
using testing_support::SameBits;
using testing_support::TempDir;

// Shared by the tests and by the callables given to RunOnStream. A test that reads directly closes
// it when done, so that it can be opened again on another file.
CheckStream stream;


// The readers run in this process; an unexpected end fails the one test.
using Int32Tokens = testing_support::InProcessTest;
using Int16Tokens = testing_support::InProcessTest;
using Int64Tokens = testing_support::InProcessTest;
using ExtendedTokens = testing_support::InProcessTest;

// Opens a stream over the tokens, one per line alternately with tabs, spaces and CR LF.
void OpenTokens(const TempDir& dir, const std::vector<std::string>& tokens) {
  std::string bytes;
  const char* separators[] = {"\n", "\t", " ", "\r\n"};
  // A separator follows every token, the last one included, so a reader that has taken all tokens
  // still has blanks left before the end of the file.
  for (std::size_t i = 0; i < tokens.size(); ++i) bytes += tokens[i] + separators[i % 4];
  // With the output role a bad token ends the run with exit code 2, where the input and answer
  // roles give 5.
  OpenStream(stream, dir.Write("numbers.txt", bytes).c_str(), RoleOutput);
}

TEST_F(Int32Tokens, AcceptedTokensThroughAStream) {
  const struct {
    // A $ token is a 32-bit pattern, not a magnitude: $FFFFFFFF is -1, and a minus in front
    // negates that, giving 1. Negating $80000000 gives INT32_MIN again. Leading zeros don't count
    // towards the width, so the nine digits of $000000001 are accepted.
    const char* token;
    std::int32_t value;
  } cases[] = {{"17", 17},         {"+17", 17},       {"0017", 17},         {"-17", -17},
               {"-0", 0},          {"2147483647", 2147483647},              {"-2147483648", INT32_MIN},
               {"$1F", 31},        {"$1f", 31},       {"+$1F", 31},         {"-$10", -16},
               {"$FFFFFFFF", -1},  {"$000000001", 1}, {"-$FFFFFFFF", 1},    {"-$80000000", INT32_MIN},
               {"$80000000", INT32_MIN}, {"0000000000000000000000002147483647", 2147483647}};
  TempDir dir;
  std::vector<std::string> tokens;
  for (const auto& c : cases) tokens.push_back(c.token);
  OpenTokens(dir, tokens);
  // Reads must follow the order of the table, since the stream yields tokens in the order they
  // were written.
  for (const auto& c : cases) EXPECT_EQ(ReadInt32(stream), c.value) << c.token;
  // Shows that the readers consumed each token whole and left only the final separator.
  EXPECT_TRUE(OnlyBlanksLeft(stream));
  CloseStream(stream);
}

TEST_F(Int32Tokens, RejectedTokens) {
  for (const char* token : {"2147483648", "-2147483649", "$100000000", "$", "+", "-", "+$", "--1", "+-1", "0x1F",
                            "1.0", "1e3", "12abc", "$G", "99999999999999999999999", "$-1", " 1", "1 ",
                            // Magnitudes that wrap to small values in 64 bits.
                            "18446744073709551616", "18446744073709551619", "-18446744073709551619",
                            "$10000000000000000", "$10000000000000003", "-$10000000000000003"}) {
    // Left unset on purpose of the check: only the returned flag matters for a rejected token, and
    // the value is not looked at.
    std::int32_t value;
    EXPECT_FALSE(ParseInt32(token, value)) << token;
  }
}

TEST_F(Int64Tokens, AcceptedTokensThroughAStream) {
  const struct {
    const char* token;
    std::int64_t value;
  } cases[] = {{"3000000000", 3000000000},  {"-17", -17},           {"+0017", 17},       {"-0", 0},
               {"9223372036854775807", INT64_MAX},                  {"-9223372036854775808", INT64_MIN},
               {"$FFFFFFFF", 4294967295},   {"$FFFFFFFFFFFFFFFF", -1}, {"-$FFFFFFFFFFFFFFFF", 1},
               {"$8000000000000000", INT64_MIN}, {"-$8000000000000000", INT64_MIN}, {"+$1f", 31},
               {"$00000000000000001", 1},   {"00000000000000000000009223372036854775807", INT64_MAX}};
  TempDir dir;
  std::vector<std::string> tokens;
  for (const auto& c : cases) tokens.push_back(c.token);
  OpenTokens(dir, tokens);
  for (const auto& c : cases) EXPECT_EQ(ReadInt64(stream), c.value) << c.token;
  EXPECT_TRUE(OnlyBlanksLeft(stream));
  CloseStream(stream);
}

TEST_F(Int64Tokens, RejectedTokensTellRangeFromForm) {
  const struct {
    // Form outranks range: 99999999999999999999x has already overflowed 64 bits when the x is met,
    // yet it must be Malformed. The parser therefore has to look at the rest of the token before
    // it reports OutOfRange.
    const char* token;
    IntegerParse result;
  } cases[] = {{"9223372036854775808", IntegerParse::OutOfRange}, {"-9223372036854775809", IntegerParse::OutOfRange},
               {"18446744073709551616", IntegerParse::OutOfRange}, {"18446744073709551619", IntegerParse::OutOfRange},
               {"99999999999999999999999", IntegerParse::OutOfRange}, {"$10000000000000000", IntegerParse::OutOfRange},
               {"-$10000000000000003", IntegerParse::OutOfRange},  {"99999999999999999999x", IntegerParse::Malformed},
               {"$", IntegerParse::Malformed},   {"+", IntegerParse::Malformed},    {"--1", IntegerParse::Malformed},
               {"0x1F", IntegerParse::Malformed}, {"1.0", IntegerParse::Malformed}, {"1e3", IntegerParse::Malformed},
               {"$G", IntegerParse::Malformed},  {"$-1", IntegerParse::Malformed},  {" 1", IntegerParse::Malformed}};
  for (const auto& c : cases) {
    std::int64_t value;
    EXPECT_EQ(ParseInt64(c.token, value), c.result) << c.token;
  }
}

TEST_F(Int64Tokens, Messages) {
  const struct {
    const char* token;
    const char* console;
  } cases[] = {
      {"9223372036854775808",
       "PE Неверный формат вывода Число \"9223372036854775808\" вне диапазона 64-битных целых "
       "(от -9223372036854775808 до 9223372036854775807) \r\n"},
      {"12abc", "PE Неверный формат вывода Вместо \"12abc\" ожидалось целое число \r\n"},
      {"", "PE Неверный формат вывода Неожиданный конец файла, ожидалось целое число \r\n"},
  };
  TempDir dir;
  for (const auto& c : cases) {
    const std::string path = dir.Write("big.txt", c.token);
    // The read is expected to end the run with a verdict, so its return value is ignored and only
    // the exit code and console are compared.
    const ChildOutcome outcome = RunOnStream(stream, [&] {
      OpenStream(stream, path.c_str(), RoleOutput);
      ReadInt64(stream);
    });
    EXPECT_EQ(outcome.exitCode, 2) << c.token;
    EXPECT_EQ(outcome.console, Cp866(c.console)) << c.token;
  }
}

// The note on the byte order mark is for the token that starts with the mark's bytes: never for
// a later token, after a word the caller read first, whatever byte above 0x7F it starts with.
TEST_F(Int32Tokens, TheByteOrderMarkNoteIsOnlyForTheTokenThatStartsWithTheMark) {
  const struct {
    const char* what;
    // Raw file bytes, which the message shows as code page 866 characters: EF BB BF appears as
    // я╗┐, E0 as р and 80 as А. The literals are split after the mark because a hex escape takes
    // every hex digit that follows, so \xBF3 would be read as one escape.
    std::string bytes;
    bool wordFirst;
    const char* console;
  } cases[] = {
      {"the mark's token", "\xEF\xBB\xBF" "3", false,
       "PE Неверный формат вывода Вместо \"я╗┐3\" ожидалось целое число: файл начинается с метки порядка байтов UTF-8 \r\n"},
      {"a Cyrillic token after a word", "\xEF\xBB\xBF" "word \xE0x", true,
       "PE Неверный формат вывода Вместо \"рx\" ожидалось целое число \r\n"},
      {"a byte above 0x7F after a word", "\xEF\xBB\xBF" "word \x80x", true,
       "PE Неверный формат вывода Вместо \"Аx\" ожидалось целое число \r\n"},
      {"a Cyrillic token, no mark", "\xE0x", false, "PE Неверный формат вывода Вместо \"рx\" ожидалось целое число \r\n"},
  };
  TempDir dir;
  for (const auto& c : cases) {
    const std::string path = dir.Write("marked.txt", c.bytes);
    const ChildOutcome outcome = RunOnStream(stream, [&] {
      OpenStream(stream, path.c_str(), RoleOutput);
      // Takes the mark together with "word", as the mark's bytes are not blanks. The integer
      // reader then starts at a later token, although the file still begins with the mark.
      if (c.wordFirst) ReadToken(stream, BlankChars, BlankChars);
      ReadInt32(stream);
    });
    EXPECT_EQ(outcome.exitCode, 2) << c.what;
    EXPECT_EQ(outcome.console, Cp866(c.console)) << c.what;
  }
}

TEST_F(Int16Tokens, RangeAndMessage) {
  TempDir dir;
  // $FFFFFFFF is accepted as -1 while $FFFF is rejected below: the token is first read as a 32-bit
  // integer and then checked against the 16-bit range, where $FFFF is 65535.
  OpenTokens(dir, {"32767", "-32768", "$FFFFFFFF"});
  EXPECT_EQ(ReadInt16(stream), 32767);
  EXPECT_EQ(ReadInt16(stream), -32768);
  EXPECT_EQ(ReadInt16(stream), -1);
  CloseStream(stream);
  for (const char* token : {"32768", "-32769", "$FFFF"}) {
    const std::string path = dir.Write("big.txt", token);
    const ChildOutcome outcome = RunOnStream(stream, [&] {
      OpenStream(stream, path.c_str(), RoleOutput);
      ReadInt16(stream);
    });
    EXPECT_EQ(outcome.exitCode, 2) << token;
    EXPECT_EQ(outcome.console, Cp866("PE Неверный формат вывода Слишком большое число (ожидалось Integer) \r\n"));
  }
}

TEST_F(ExtendedTokens, AcceptedTokensThroughAStream) {
  const struct {
    const char* token;
    // Decimal text for the expected value. A hex exponent is a signed 32-bit pattern, so
    // 1e$FFFFFFFF means 1e-1, and a lone point counts as zero. 1e-4998 is accepted although it
    // underflows to 0.
    const char* value;
  } cases[] = {{"1.5", "1.5"},   {"+1.5", "1.5"},  {"15e-1", "1.5"}, {"0.15E1", "1.5"}, {"0.15e+1", "1.5"},
               {"-.5", "-0.5"},  {"5.", "5"},      {".", "0"},       {"-.", "-0"},      {".e5", "0"},
               {"1e$A", "1e10"}, {"-0e5", "-0"},   {"1e$FFFFFFFF", "0.1"}, {"1e-4998", "0"},
               {"0e4998", "0"},  {"-0e+4998", "-0"},
               {"123456789012345678", "123456789012345678"},
               // Digits past 2^64 (2^64 + 3 rounds to 2^64 + 4, as the decimal does).
               {"18446744073709551619", "18446744073709551619"}, {"-18446744073709551619", "-18446744073709551619"}};
  TempDir dir;
  std::vector<std::string> tokens;
  for (const auto& c : cases) tokens.push_back(c.token);
  OpenTokens(dir, tokens);
  for (const auto& c : cases) {
    const Extended value = ReadExtended(stream);
    // Bits are compared because == treats 0 and -0 as equal, and the table tells them apart.
    EXPECT_TRUE(SameBits(value, Decimal(c.value))) << c.token << ": " << BitsText(value) << " != " << BitsText(Decimal(c.value));
  }
  CloseStream(stream);
}

TEST_F(ExtendedTokens, ExtremesOfTheRange) {
  Extended value;
  // The largest finite 80-bit extended value is about 1.19e4932, so 1e4932 still fits while
  // 2e4932, among the rejected tokens, does not.
  ASSERT_TRUE(ParseExtended("1e4932", value));
  EXPECT_FALSE(IsInf(value) || IsNaN(value));
  EXPECT_GT(value, Decimal("9e4931"));
  ASSERT_TRUE(ParseExtended("1e-4950", value));
  EXPECT_EQ(SignExponentOf(value), 0) << "a denormal";
  EXPECT_NE(SignificandOf(value), 0u);
  // The sign survives underflow: the result is the sign bit alone, with a zero exponent and
  // significand.
  ASSERT_TRUE(ParseExtended("-1e-4998", value));
  EXPECT_TRUE(SameBits(value, ExtendedFromBits(0x8000, 0))) << "-0";
  // The largest exponent with a mantissa that keeps the value finite: 1e4898.
  std::string largest(".");
  // The 1 stands at the hundredth place after the point, so the value is 1e-100 times 1e4998.
  largest.append(99, '0').append("1e4998");
  ASSERT_TRUE(ParseExtended(largest, value));
  EXPECT_TRUE(!IsInf(value) && value > Decimal("9e4897") && value < Decimal("2e4898"));
}

TEST_F(ExtendedTokens, RejectedTokens) {
  // The exponent limit of 4998 holds whatever the mantissa, so even 0e5000 fails; $1387 is 4999.
  // The exponents 18446744073709551617 and $10000000000000001 are both 2^64 + 1 and would pass as
  // 1 if they wrapped in 64 bits.
  for (const char* token : {"2e4932", "1e4999", "1e-4999", "0e5000", "1e$1387", "1e18446744073709551617",
                            "1e$10000000000000001", "e5", "1.5e", "1.5e+", "1,5", "$10",
                            "1.2.3", "1e5.5", "inf", "nan", "0x1p3", "1e", "+-1", "--1", "", "1d5", "1E5E5",
                            "1e1A"}) {  // a letter is no digit of base 10 (read as 1e20 once)
    Extended value;
    EXPECT_FALSE(ParseExtended(token, value)) << token;
  }
}

// The powers of ten are the values nearest to the decimal powers, as the C library reads them.
TEST(DecimalPowers, AreTheNearestExtendedValues) {
  for (int i = 0; i < 10; ++i) {
    // The exponents double from 8 to 4096. With the small powers 1e0 to 1e7 they can build any
    // exponent up to 4096: the remainder by 8 picks a small power and the bits of the quotient
    // pick the large ones.
    const std::string decimal = "1e" + std::to_string(8 << i);
    EXPECT_TRUE(SameBits(kTenPowers[i], Decimal(decimal.c_str()))) << decimal;
  }
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(SameBits(kSmallTenPowers[i], Decimal(("1e" + std::to_string(i)).c_str())));
}

// A second evaluation of the reader's algorithm, written apart from it: the digits as an
// exact integer, the powers read from decimal text, the same sequence of rounded operations.
Extended ReferenceValue(std::uint64_t digits, int exponent, int fractionDigits) {
  Extended value = Decimal(std::to_string(digits).c_str());  // below 10^19: exact
  int k = exponent - fractionDigits;
  const Extended largest = Decimal("1e4096");
  // Takes 1e4096 out first, because a single factor such as 1e4998 would overflow to infinity. An
  // exponent of 4998 leaves 902 here, and -5017 leaves -921 on the next line.
  if (k > 4096) value *= largest, k -= 4096;
  if (k < -4096) value /= largest, k += 4096;
  const int m = std::abs(k);
  // Multiplication order affects rounding, so the small power comes first and the large ones
  // follow in ascending order. For 902 that is 1e6, then 1e128, 1e256 and 1e512, as 902 / 8 = 112
  // has bits 4, 5 and 6 set.
  Extended factor = Decimal(("1e" + std::to_string(m % 8)).c_str());
  for (int bit = 0; bit < 10; ++bit)
    if ((m / 8) & (1 << bit)) factor *= Decimal(("1e" + std::to_string(8 << bit)).c_str());
  // Negative exponents divide by the positive power; multiplying by a rounded inverse could give
  // other last bits.
  return k > 0 ? value * factor : k < 0 ? value / factor : value;
}

TEST_F(ExtendedTokens, AgreesWithAnIndependentEvaluationOnGeneratedTokens) {
  // The fixed seed and plain remainders give the same tokens on every run, so a failure can be
  // repeated.
  std::mt19937_64 random(20261222);
  for (int round = 0; round < 20000; ++round) {
    // At most 19 digits keep the number below 10^19, which fits in 64 bits and so converts
    // exactly.
    const int digitCount = 1 + static_cast<int>(random() % 19);
    std::string digits;
    for (int i = 0; i < digitCount; ++i) digits += static_cast<char>('0' + random() % 10);
    const int fractionDigits = static_cast<int>(random() % (digitCount + 1));
    const int exponent = static_cast<int>(random() % 9997) - 4998;
    // Digits 12345 with two fraction digits and exponent 7 become 123.45e7. The point may also
    // stand before the first digit or after the last.
    const std::string token = digits.substr(0, digitCount - fractionDigits) + "." +
                              digits.substr(digitCount - fractionDigits) + "e" + std::to_string(exponent);
    const Extended expected = ReferenceValue(std::stoull(digits), exponent, fractionDigits);
    Extended value;
    const bool accepted = ParseExtended(token, value);
    // Overflow is the only ground for rejection here, since the exponents stay within -4998 to
    // 4998; a result that underflows to zero must still be accepted.
    ASSERT_EQ(accepted, !IsInf(expected)) << token;
    if (accepted) {
      ASSERT_TRUE(SameBits(value, expected)) << token << ": " << BitsText(value) << " != " << BitsText(expected);
    }
  }
}

// Messages, with the 255-byte cut of the joined text, on the output and on the input file.
struct MessageCase {
  const char* name;
  StreamRole role;
  std::string content;
  // Selects the reader: ReadExtended when true, ReadInt32 when false.
  bool real;
  int exitCode;
  std::string comment;  // UTF-8, before the role's routing; %s for the file name
};

TEST(NumberMessages, AreRoutedAndCut) {
  const std::string token250(250, 'q');
  const std::string token200(200, 'w');
  const MessageCase cases[] = {
      {"end of output", RoleOutput, "  \r\n", false, 2, "Неожиданный конец файла, ожидалось целое число"},
      {"end of input", RoleInput, "", true, 5, "Неожиданный конец файла, ожидалось вещественное число (%s)"},
      {"bad integer", RoleOutput, "12,34", false, 2, "Вместо \"12,34\" ожидалось целое число"},
      {"bad real", RoleAnswer, "1,5", true, 5, "Вместо \"1,5\" ожидалось вещественное число (%s)"},
      {"250 on output", RoleOutput, token250, true, 2, "Вместо \"" + token250 + "\" ожидалось вещественное число"},
      {"250 on input", RoleInput, token250, true, 5, "Вместо \"" + token250 + "\" ожидалось вещественное число (%s)"},
      {"200 on input", RoleInput, token200, true, 5, "Вместо \"" + token200 + "\" ожидалось вещественное число (%s)"},
  };
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir.Write("numbers.txt", c.content);
    const ChildOutcome outcome = RunOnStream(stream, [&] {
      OpenStream(stream, path.c_str(), c.role);
      if (c.real)
        ReadExtended(stream);
      else
        ReadInt32(stream);
    });
    std::string comment = c.comment;
    if (const std::size_t at = comment.find("%s"); at != std::string::npos) comment.replace(at, 2, path);
    const std::string description = c.exitCode == 2 ? "PE Неверный формат вывода" : "ОШИБКА";
    // The limit counts code page 866 bytes, so conversion comes before the cut; in UTF-8 each
    // Cyrillic letter would take two. The file name is already in place and counts too: in the
    // 200-character case 240 bytes precede it, so a path of 15 bytes or more is cut.
    const std::string expectedComment = Cp866(comment).substr(0, 255);
    // A second cut covers the joining space and the line end. A full 255-byte comment makes 259
    // bytes here, of which the space and 254 comment bytes remain, with no line end. The
    // description is outside this limit.
    const std::string line = (" " + expectedComment + " \r\n").substr(0, 255);
    EXPECT_EQ(outcome.exitCode, c.exitCode);
    EXPECT_EQ(outcome.console, Cp866(description) + line);
  }
}

TEST(NumberMessages, Token250KeepsOnly247OfItsCharacters) {
  // The opening word, space and quote take 8 bytes, which leaves 247 of the 255 for the token.
  const std::string expected = Cp866("Вместо \"") + std::string(247, 'q');
  ASSERT_EQ(expected.size(), 255u);
  TempDir dir;
  const std::string path = dir.Write("numbers.txt", std::string(250, 'q'));
  const ChildOutcome outcome = RunOnStream(stream, [&] {
    OpenStream(stream, path.c_str(), RoleOutput);
    ReadExtended(stream);
  });
  // One byte fewer than the comment holds, because the space after the description takes a place
  // in the 255-byte line.
  EXPECT_EQ(outcome.console, Cp866("PE Неверный формат вывода ") + expected.substr(0, 254));
}

}  // namespace
}  // namespace checklib
