// The reads that name what they read: values at and past their bounds, tokens of the wrong
// kind, the end of the file, in each stream's role and both languages; and Fill, which
// writes their messages, against Join's cut.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "checklib/char_stream.h"
#include "checklib/fill.h"
#include "checklib/language.h"
#include "checklib/named_reads.h"
#include "checklib/real_text.h"
#include "harness/child_run.h"
#include "library/internal/messages.h"
#include "tests/support/extended_values.h"
#include "tests/support/in_process_test.h"
#include "tests/support/stream_run.h"
#include "casekit/temp_dir.h"

namespace checklib {
namespace {

using testing_support::ChildOutcome;
using testing_support::Cp866;
using testing_support::Decimal;
using testing_support::RunOnStream;
using testing_support::SameBits;
using testing_support::TempDir;

// Shared by all the tests here. A test whose reads return closes it at its end; reads that are
// expected to fail run through RunOnStream, since a failure ends the run.
CheckStream stream;

using NamedReads = testing_support::InProcessTest;

// Reads that return: each bound itself, blanks around, the plain reads' forms.
TEST_F(NamedReads, ValuesAtTheirBoundsAreRead) {
  TempDir dir;
  // The reads below take this content strictly in order, so adding or removing one shifts what all
  // the later ones see.
  OpenStream(stream, dir.Write("in.txt", " 1\t100000\r\n$10 -9223372036854775808 9223372036854775807 "
                                         "0 1 -0 .5e1  3 1 2  x_y\tword \nline one\r\n\nlast").c_str(),
             RoleInput);
  EXPECT_EQ(ReadInt32(stream, "n", 1, 100000), 1);
  EXPECT_EQ(ReadInt32(stream, "n", 1, 100000), 100000);
  EXPECT_EQ(ReadInt32(stream, "h", 16, 16), 16) << "$ hexadecimal, as ReadInt32";
  EXPECT_EQ(ReadInt64(stream, "m", INT64_MIN, INT64_MAX), INT64_MIN);
  EXPECT_EQ(ReadInt64(stream, "m", INT64_MIN, INT64_MAX), INT64_MAX);
  EXPECT_TRUE(SameBits(ReadExtended(stream, "x", "0", "1"), Decimal("0")));
  EXPECT_TRUE(SameBits(ReadExtended(stream, "x", "0", "1"), Decimal("1")));
  // The comparison is by bits, so the sign of the zero must survive the read as well as pass the
  // bound.
  EXPECT_TRUE(SameBits(ReadExtended(stream, "x", "0", "1"), Decimal("-0"))) << "-0 is not below 0";
  // The token is .5e1 and both bounds are 5 in different spellings: they are compared as numbers,
  // not as text.
  EXPECT_TRUE(SameBits(ReadExtended(stream, "x", "5", "5.0"), Decimal("5")));
  std::array<std::int32_t, 3> a{};
  // The count comes from the array, three elements here; the bounds apply to each element.
  ReadSequence(stream, "a", a, 1, 3);
  EXPECT_EQ(a, (std::array<std::int32_t, 3>{3, 1, 2}));
  EXPECT_EQ(ReadWord(stream, "w").View(), "x_y");
  EXPECT_EQ(ReadWord(stream, "w").View(), "word");
  // ReadWord stops at the blank behind the word and leaves it unread. ReadLine takes that blank
  // and then consumes the line feed, so the next call starts on a fresh line.
  EXPECT_EQ(ReadLine(stream, "s").View(), " ") << "the rest of the line behind the word";
  EXPECT_EQ(ReadLine(stream, "s").View(), "line one") << "CR LF ends it";
  EXPECT_EQ(ReadLine(stream, "s").View(), "");
  EXPECT_EQ(ReadLine(stream, "s").View(), "last") << "no line feed at the end";
  EXPECT_TRUE(AtEnd(stream));
  CloseStream(stream);
}

TEST_F(NamedReads, SequencesOfEveryKind) {
  TempDir dir;
  OpenStream(stream, dir.Write("in.txt", "5000000000 -1 0.25 1e-1\rone\rtwo").c_str(), RoleAnswer);
  std::int64_t wide[2];
  // The upper bound and the first element do not fit 32 bits, so a narrowing anywhere on the way
  // would show.
  ReadSequence(stream, "b", wide, -1, 5000000000);
  EXPECT_EQ(wide[0], 5000000000);
  EXPECT_EQ(wide[1], -1);
  Extended reals[2];
  // 0.1 has no exact binary form. The token 1e-1 passes only because it is rounded to the same
  // value as the bound's text; a bound passed as a double would differ from it.
  ReadSequence(stream, "r", reals, "0.1", "0.25");
  EXPECT_TRUE(SameBits(reals[0], Decimal("0.25")));
  EXPECT_TRUE(SameBits(reals[1], Decimal("0.1"))) << "the bound and the token are read alike";
  EXPECT_EQ(ReadLine(stream, "s").View(), "") << "the rest of the line: a CR alone ends it";
  EXPECT_EQ(ReadLine(stream, "s").View(), "one");
  EXPECT_EQ(ReadLine(stream, "s").View(), "two");
  CloseStream(stream);
}

// Selects the call in RunRead, so that the failure cases can be plain table rows.
enum class Read { Int32, Int64, Real, Sequence, Word, Line };

struct FailureCase {
  const char* what;
  Read read;
  StreamRole role;
  std::string content;
  // In the output, 1 stands for a readable value outside its bounds and 2 for a token of the wrong
  // kind or the end of the file. In the input or the answer each of these is 5, because the
  // contestant did not write those files.
  int exitCode;
  std::string comment;  // UTF-8, before the role's routing
  std::string english;
};

// The names and bounds are repeated in the expected messages of the cases, so a change here needs
// the same change there. The values read are dropped: each case is expected to fail before they
// matter.
void RunRead(Read read) {
  switch (read) {
    case Read::Int32: ReadInt32(stream, "n", 1, 100000); break;
    case Read::Int64: ReadInt64(stream, "m", -5, 3000000000); break;
    case Read::Real: ReadExtended(stream, "x", "0", "1"); break;
    case Read::Sequence: {
      std::int32_t values[3];
      ReadSequence(stream, "a", values, 1, 10);
      break;
    }
    case Read::Word: ReadWord(stream, "w"); break;
    case Read::Line: ReadLine(stream, "s"); break;
  }
}

// A failure in the input or the answer ends with the file's path in parentheses; one in the
// contestant's output has no path.
std::string Routed(const std::string& comment, StreamRole role, const std::string& path) {
  return role == RoleOutput ? Cp866(comment) : Cp866(comment + " (" + path + ")");
}

TEST(NamedReadFailures, NameTheValueTheBoundsAndWhatWasFound) {
  const std::string long250(250, 'q');
  // A value that was read but lies outside the bounds is shown as a number, so -$1 appears as -1;
  // a token that could not be read is quoted as it stands. 2147483648 is above the bound too, but
  // it does not fit 32 bits, so it counts as unreadable and gives 2 where 100001 gives 1.
  const FailureCase cases[] = {
      {"one below", Read::Int32, RoleOutput, "0", 1, "ожидалось n от 1 до 100000, прочитано 0",
       "expected n from 1 to 100000, found 0"},
      {"one above", Read::Int32, RoleOutput, " 100001 ", 1, "ожидалось n от 1 до 100000, прочитано 100001",
       "expected n from 1 to 100000, found 100001"},
      {"shown as its value", Read::Int32, RoleOutput, "-$1", 1, "ожидалось n от 1 до 100000, прочитано -1",
       "expected n from 1 to 100000, found -1"},
      {"no integer", Read::Int32, RoleOutput, "1x", 2, "ожидалось n от 1 до 100000, прочитано \"1x\"",
       "expected n from 1 to 100000, found \"1x\""},
      {"beyond 32 bits", Read::Int32, RoleOutput, "2147483648", 2,
       "ожидалось n от 1 до 100000, прочитано \"2147483648\"", "expected n from 1 to 100000, found \"2147483648\""},
      {"end of output", Read::Int32, RoleOutput, " \r\n", 2, "ожидалось n от 1 до 100000, прочитан конец файла",
       "expected n from 1 to 100000, found the end of the file"},
      {"end of input", Read::Int32, RoleInput, "", 5, "ожидалось n от 1 до 100000, прочитан конец файла",
       "expected n from 1 to 100000, found the end of the file"},
      {"below in the input", Read::Int32, RoleInput, "0", 5, "ожидалось n от 1 до 100000, прочитано 0",
       "expected n from 1 to 100000, found 0"},
      {"above in the answer", Read::Int32, RoleAnswer, "100001", 5, "ожидалось n от 1 до 100000, прочитано 100001",
       "expected n from 1 to 100000, found 100001"},
      {"64-bit one above", Read::Int64, RoleOutput, "3000000001", 1,
       "ожидалось m от -5 до 3000000000, прочитано 3000000001", "expected m from -5 to 3000000000, found 3000000001"},
      {"64-bit one below", Read::Int64, RoleOutput, "-6", 1, "ожидалось m от -5 до 3000000000, прочитано -6",
       "expected m from -5 to 3000000000, found -6"},
      {"beyond 64 bits", Read::Int64, RoleAnswer, "9223372036854775808", 5,
       "ожидалось m от -5 до 3000000000, прочитано \"9223372036854775808\"",
       "expected m from -5 to 3000000000, found \"9223372036854775808\""},
      // 1 + 2^-63, the next 80-bit value above the bound: shown as read.
      {"real one step above", Read::Real, RoleOutput, "1.00000000000000000011", 1,
       "ожидалось x от 0 до 1, прочитано 1.00000000000000000011", "expected x from 0 to 1, found 1.00000000000000000011"},
      {"real below", Read::Real, RoleOutput, "-1e-4950", 1, "ожидалось x от 0 до 1, прочитано -1e-4950",
       "expected x from 0 to 1, found -1e-4950"},
      {"no real", Read::Real, RoleOutput, "1,5", 2, "ожидалось x от 0 до 1, прочитано \"1,5\"",
       "expected x from 0 to 1, found \"1,5\""},
      {"end of answer, real", Read::Real, RoleAnswer, "", 5, "ожидалось x от 0 до 1, прочитан конец файла",
       "expected x from 0 to 1, found the end of the file"},
      {"second element above", Read::Sequence, RoleOutput, "1 11 3", 1, "ожидалось a[2] от 1 до 10, прочитано 11",
       "expected a[2] from 1 to 10, found 11"},
      {"sequence ends early", Read::Sequence, RoleInput, "1 2", 5, "ожидалось a[3] от 1 до 10, прочитан конец файла",
       "expected a[3] from 1 to 10, found the end of the file"},
      {"no word", Read::Word, RoleOutput, "\t\r\n ", 2, "ожидалось w, прочитан конец файла",
       "expected w, found the end of the file"},
      {"no line", Read::Line, RoleAnswer, "", 5, "ожидалось s, прочитан конец файла",
       "expected s, found the end of the file"},
      // Cut at 255 bytes exactly as a join of the same pieces is, the file's name lost on the input.
      {"long token", Read::Int32, RoleOutput, long250, 2, "ожидалось n от 1 до 100000, прочитано \"" + long250 + "\"",
       "expected n from 1 to 100000, found \"" + long250 + "\""},
      {"long token in the input", Read::Int32, RoleInput, long250, 5,
       "ожидалось n от 1 до 100000, прочитано \"" + long250 + "\"",
       "expected n from 1 to 100000, found \"" + long250 + "\""},
  };
  TempDir dir;
  for (const FailureCase& c : cases) {
    for (const bool english : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (english ? " (en)" : " (ru)"));
      const std::string path = dir.Write("numbers.txt", c.content);
      const ChildOutcome outcome = RunOnStream(stream, [&] {
        // The language is chosen before the stream is opened, so anything reported from then on is
        // in it.
        if (english) UseLanguage(Language::English);
        OpenStream(stream, path.c_str(), c.role);
        RunRead(c.read);
      });
      const std::string description = c.exitCode == 1   ? (english ? "WA Wrong answer" : "WA Неверный ответ")
                                      : c.exitCode == 2 ? (english ? "PE Presentation error" : "PE Неверный формат вывода")
                                                        : (english ? "ERROR" : "ОШИБКА");
      // The cut comes after the path is added and after the conversion to one byte per character.
      // With the long token the Russian text takes 39 bytes up to the opening quote, which leaves
      // 216 of the 250 q's and nothing of the closing quote or the path.
      const std::string comment = Routed(english ? c.english : c.comment, c.role, path).substr(0, 255);
      EXPECT_EQ(outcome.exitCode, c.exitCode);
      // The comment passes a second limit together with its leading space and line end, so one of
      // 255 bytes shows only 254 of them.
      EXPECT_EQ(outcome.console, Cp866(description) + (" " + comment + " \r\n").substr(0, 255));
    }
  }
}

TEST(NamedReadFailures, ABoundTheReaderRefusesIsTheCheckersFault) {
  TempDir dir;
  const std::string path = dir.Write("out.txt", "0.5");
  const ChildOutcome outcome = RunOnStream(stream, [&] {
    OpenStream(stream, path.c_str(), RoleOutput);
    // 1e5000 is beyond the largest 80-bit value, about 1.19e4932. The token 0.5 is a good one, so
    // the exit code is 5 although the stream is the contestant's output, and the message names the
    // bound instead of the token.
    ReadExtended(stream, "x", "0", "1e5000");
  });
  EXPECT_EQ(outcome.exitCode, 5);
  EXPECT_EQ(outcome.console, Cp866("ОШИБКА граница 1e5000 для x не является вещественным числом \r\n"));
}

TEST(NamedReadFailures, ATokenAfterTheByteOrderMarkSaysSo) {
  TempDir dir;
  // The literal is split because a hexadecimal escape takes as many digits as follow: joined, the
  // 5 would become part of the last escape.
  const std::string path = dir.Write("out.txt", "\xEF\xBB\xBF" "5");
  const ChildOutcome outcome = RunOnStream(stream, [&] {
    OpenStream(stream, path.c_str(), RoleOutput);
    ReadInt32(stream, "n", 1, 10);
  });
  EXPECT_EQ(outcome.exitCode, 2);
  // The mark is no blank, so its three bytes belong to the token and make it unreadable as an
  // integer. They are echoed raw, which is why they stay outside the CP866 conversion.
  EXPECT_EQ(outcome.console, Cp866("PE Неверный формат вывода ожидалось n от 1 до 10, прочитано \"") + "\xEF\xBB\xBF" +
                                 Cp866("5\": файл начинается с метки порядка байтов UTF-8 \r\n"));
}

using Filling = testing_support::InProcessTest;

TEST_F(Filling, ReplacesEachPlaceholderInTurnInTheRunsLanguage) {
  // Split for the same reason as the byte order mark above: b is a hexadecimal digit. Both odd
  // bytes must come through Fill unchanged.
  const std::string token("a\x01\xFF" "b");  // a contestant's bytes, kept for the reporter's glyph policy
  EXPECT_EQ(std::string(Fill(messages::kNamedFound, token, INT64_MIN, UINT64_MAX, Decimal("0.1")).View()),
            Cp866("ожидалось ") + token + Cp866(" от -9223372036854775808 до 18446744073709551615, прочитано 0.1"));
  // The same message constant holds both languages, and Fill picks one at the moment of the call.
  UseLanguage(Language::English);
  // The inner text is inserted in the run's language with its placeholders left alone; the
  // remaining arguments go to the outer text. The 16-bit value is there to be printed as a number.
  EXPECT_EQ(std::string(Fill(messages::kNamedFound, messages::kNamedFound, -1, 2u, std::int16_t{-3}).View()),
            "expected expected {} from {} to {}, found {} from -1 to 2, found -3")
      << "a text given as an argument is never filled itself";
  EXPECT_EQ(std::string(Fill(messages::kNamedTextEndFound, Decimal("-1e-4950")).View()),
            "expected " + std::string(RealText(Decimal("-1e-4950")).View()) + ", found the end of the file");
}

TEST_F(Filling, CutsAtTheTextsRoomAsAJoinOfThePiecesDoes) {
  // The text around the name takes 33 bytes in the first message, so 200 fits whole with 233. At
  // 229 the bounds still fit and only 6 bytes remain for the part behind them, so the cut falls
  // inside a fixed piece. At 250 and 255 it falls inside the name, after 245 bytes.
  for (const std::size_t length : {200u, 229u, 230u, 231u, 250u, 255u}) {
    SCOPED_TRACE(length);
    const std::string name(length, 'n');
    EXPECT_EQ(Fill(messages::kNamedFound, name, 1, 2, 3).View(),
              Join(Cp866("ожидалось "), name, Cp866(" от "), "1", Cp866(" до "), "2", Cp866(", прочитано "), "3").View());
    // The message for the end of the file has three placeholders and a longer tail, 42 bytes
    // around the name, so the same lengths cut it at other places.
    EXPECT_EQ(Fill(messages::kNamedEndFound, name, 1, 2).View(),
              Join(Cp866("ожидалось "), name, Cp866(" от "), "1", Cp866(" до "), "2", Cp866(", прочитан конец файла")).View());
  }
}

}  // namespace
}  // namespace checklib
