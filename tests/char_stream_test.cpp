#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "checklib/char_stream.h"
#include "harness/child_run.h"
#include "platform/file_reader.h"
#include "tests/support/in_process_test.h"
#include "tests/support/stream_run.h"
#include "casekit/temp_dir.h"

namespace checklib {
namespace {

using testing_support::ChildOutcome;
using testing_support::Cp866;
using testing_support::RunOnStream;
using testing_support::TempDir;

// The stream under test lives in static storage, as the library's own streams do.
CheckStream stream;



class CharStream : public testing_support::InProcessTest {
 protected:
  void Open(std::string_view bytes, StreamRole role = RoleOutput) {
    OpenStream(stream, dir.Write("data.txt", bytes).c_str(), role);
  }
  std::vector<std::string> Tokens() {
    std::vector<std::string> tokens;
    for (;;) {
      const Text token = ReadToken(stream, BlankChars, BlankChars);
      if (token.Empty()) break;
      tokens.emplace_back(token.View());
    }
    return tokens;
  }
  void TearDown() override {
    CloseStream(stream);
    InProcessTest::TearDown();
  }

  TempDir dir;
};

using TokenList = std::vector<std::string>;

TEST_F(CharStream, EmptyFileAndLeadingEndMarkerAreAtTheEndAtOnce) {
  for (const std::string& bytes : {std::string(), std::string("\x1a" "12 34")}) {
    Open(bytes);
    EXPECT_TRUE(stream.opened);
    EXPECT_TRUE(AtEnd(stream));
    EXPECT_TRUE(ReadToken(stream, BlankChars, BlankChars).Empty());
    EXPECT_TRUE(OnlyBlanksLeft(stream));
    CloseStream(stream);
  }
}

TEST_F(CharStream, ByteTwentySixEndsTheStream) {
  Open("12 34\x1a" "56");
  EXPECT_EQ(Tokens(), (TokenList{"12", "34"}));
  EXPECT_TRUE(AtEnd(stream));
  EXPECT_TRUE(OnlyBlanksLeft(stream));
}

TEST_F(CharStream, OnlyTheFourBlanksSeparateTokens) {
  Open(std::string("a\r\nb\nc\rd\te f\x0cg\x0bh\x00i 1\x0c", 21));
  EXPECT_EQ(Tokens(), (TokenList{"a", "b", "c", "d", "e", std::string("f\x0cg\x0bh\x00i", 7), "1\x0c"}));
}

TEST_F(CharStream, TokenStopsInFrontOfTheStopCharacter) {
  Open("  abc,def");
  const Text token = ReadToken(stream, BlankChars, CharSet{','});
  EXPECT_EQ(token.View(), "abc");
  EXPECT_EQ(stream.current, ',');
  EXPECT_EQ(NextChar(stream), ',');
  EXPECT_EQ(CurrentChar(stream), 'd');
}

TEST_F(CharStream, SkipMayIncludeTheEndMarkerWithoutPassingIt) {
  for (const char* bytes : {"xx\x1axx", "xx\x1ay", "\x1ay", "x\x1a x"}) {
    Open(bytes);
    SkipChars(stream, CharSet{'x', 26});
    EXPECT_TRUE(AtEnd(stream)) << testing::PrintToString(std::string(bytes));
    CloseStream(stream);
  }
}

TEST_F(CharStream, ReadsAcrossBufferRefills) {
  // A token straddling the first refill, then blanks up to and over the second one,
  // then a byte 26 exactly at the start of a block.
  const std::size_t block = platform::kReadBlockSize;
  std::string bytes(block - 3, ' ');
  bytes += "token";
  bytes += std::string(2 * block - bytes.size(), '\n');
  bytes += "\x1a" "hidden";
  Open(bytes);
  EXPECT_EQ(Tokens(), (TokenList{"token"}));
  EXPECT_TRUE(AtEnd(stream));
}

// A token is taken from the buffer in runs; where the run meets the end of a block, the
// next block goes on with the same token, and the 255-byte limit counts across both.
TEST_F(CharStream, TokensAtEveryPlaceAroundARefillKeepTheirLimit) {
  const std::size_t block = platform::kReadBlockSize;
  for (const std::size_t length : {std::size_t{1}, std::size_t{40}, std::size_t{255}, std::size_t{256}}) {
    for (std::size_t before = block - length - 2; before <= block + 1; ++before) {
      Open(std::string(before, ' ') + std::string(length, '5') + "" "9", RoleInput);
      std::string token;
      try {
        token = std::string(ReadToken(stream, BlankChars, BlankChars).View());
      } catch (const testing_support::RunEnded& ended) {
        token = "ended with exit code " + std::to_string(ended.exitCode);
      }
      EXPECT_EQ(token, length <= 255 ? std::string(length, '5') : "ended with exit code 5") << length << " " << before;
      if (length <= 255) {
        EXPECT_TRUE(AtEnd(stream)) << length << " " << before;
      }
      CloseStream(stream);
    }
  }
}

TEST_F(CharStream, BlankSkipStopsAtTheFirstOtherByteInEveryPosition) {
  for (std::size_t blanks = 0; blanks < 40; ++blanks) {
    Open(std::string(blanks, " \t\r\n"[blanks % 4]) + "x");
    EXPECT_FALSE(OnlyBlanksLeft(stream)) << blanks;
    EXPECT_EQ(stream.current, 'x');
    CloseStream(stream);
  }
}

TEST_F(CharStream, Accepts255ByteToken) {
  Open(std::string(255, 'z') + " ");
  EXPECT_EQ(ReadToken(stream, BlankChars, BlankChars).Size(), 255u);
  EXPECT_EQ(stream.current, ' ');
}

// What a regression in a reader looks like here: the end of the run is an exception that
// names the verdict, and the test program goes on.
TEST_F(CharStream, AnUnexpectedEndNamesItsExitCodeAndComment) {
#if !defined(_WIN32)
  setenv("LC_ALL", "C", 1);  // code page 866 bytes unchanged on the console
#endif
  Open(std::string(256, 'z'));
  try {
    ReadToken(stream, BlankChars, BlankChars);
    ADD_FAILURE() << "the 256-byte token was taken";
  } catch (const testing_support::RunEnded& ended) {
    EXPECT_EQ(ended.exitCode, 2);
    const std::string message = ended.what();
    EXPECT_NE(message.find("exit code 2"), std::string::npos) << message;
#if !defined(_WIN32)  // the Windows console writes to a handle, which the seam does not capture
    EXPECT_EQ(ended.console, Cp866("PE Неверный формат вывода Слишком длинная строка во входном файле \r\n"));
    EXPECT_NE(message.find("Слишком длинная строка во входном файле"), std::string::npos) << message;
#endif
  }
}

// Errors end the run; each is seen as the judging system sees it.
struct ErrorCase {
  const char* name;
  StreamRole role;
  int exitCode;
  const char* console;  // UTF-8; %s stands for the file name
};

class StreamErrors : public ::testing::TestWithParam<ErrorCase> {};

std::string Expand(const char* pattern, const std::string& name) {
  std::string text = pattern;
  const std::size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, name);
  return Cp866(text);
}

TEST_P(StreamErrors, LongTokenIsRoutedByRole) {
  const ErrorCase& c = GetParam();
  TempDir dir;
  const std::string path = dir.Write("data.txt", std::string(256, '7'));
  const ChildOutcome outcome = RunOnStream(stream, [&] {
    OpenStream(stream, path.c_str(), c.role);
    ReadToken(stream, BlankChars, BlankChars);
  });
  EXPECT_EQ(outcome.exitCode, c.exitCode);
  EXPECT_EQ(outcome.console, Expand(c.console, path));
}

INSTANTIATE_TEST_SUITE_P(
    Roles, StreamErrors,
    ::testing::Values(
        ErrorCase{"output", RoleOutput, 2, "PE Неверный формат вывода Слишком длинная строка во входном файле \r\n"},
        ErrorCase{"input", RoleInput, 5, "ОШИБКА Слишком длинная строка во входном файле (%s) \r\n"},
        ErrorCase{"answer", RoleAnswer, 5, "ОШИБКА Слишком длинная строка во входном файле (%s) \r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StreamErrorsAtEnd, ReadingPastTheEndIsACheckerFailureOnEveryRole) {
  TempDir dir;
  const std::string path = dir.Write("data.txt", "");
  const ChildOutcome outcome = RunOnStream(stream, [&] {
    OpenStream(stream, path.c_str(), RoleOutput);
    NextChar(stream);
  });
  EXPECT_EQ(outcome.exitCode, 5);
  EXPECT_EQ(outcome.console, Cp866("ОШИБКА Чтение после конца файла \r\n"));
}

TEST(StreamErrorsAtEnd, AFailingReadIsAReadError) {
  TempDir dir;  // a folder opens for reading, but reading it fails
  const ChildOutcome outcome = RunOnStream(stream, [&] { OpenStream(stream, dir.path().c_str(), RoleInput); });
  EXPECT_EQ(outcome.exitCode, 5);
  EXPECT_EQ(outcome.console, Cp866("ОШИБКА Ошибка чтения файла (" + dir.path() + ") \r\n"));
}

TEST(StreamErrorsAtEnd, BracketedNameIsCutAt255Bytes) {
  TempDir dir;
  const std::string path = dir.Write(std::string(240, 'n'), std::string(300, '1'));
  const ChildOutcome outcome = RunOnStream(stream, [&] {
    OpenStream(stream, path.c_str(), RoleInput);
    ReadToken(stream, BlankChars, BlankChars);
  });
  const std::string full = Cp866("Слишком длинная строка во входном файле (" + path + ")");
  // The console line is a blank and the comment, cut to 255 bytes as one text.
  EXPECT_EQ(outcome.console, Cp866("ОШИБКА ") + full.substr(0, 254));
}

}  // namespace
}  // namespace checklib

#include "library/internal/blank_scan.h"

namespace checklib {
namespace {

// The vectorised blank counters against a plain loop, for the first other byte at every
// place of the vectors and their tails.
TEST(BlankScan, VectorisedCountersAgreeWithAPlainLoop) {
  const char blanks[] = {9, 10, 13, 32};
  const unsigned char stoppers[] = {0, 8, 11, 12, 14, 26, 31, 33, 'x', 0x89, 0x8A, 0xA0, 0xFF};
  for (std::size_t length = 0; length < 300; ++length) {
    for (const unsigned char stopper : stoppers) {
      std::string bytes;
      for (std::size_t i = 0; i < length; ++i) bytes += blanks[(i * 7 + length) % 4];
      bytes += static_cast<char>(stopper);
      bytes += "   ";
      const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
      EXPECT_EQ(CountLeadingBlanks(data, bytes.size()), length) << length << " " << int{stopper};
      EXPECT_EQ(CountLeadingBlanksBaseline(data, bytes.size()), length);
      EXPECT_EQ(CountLeadingBlanks(data, length), length);
    }
  }
}

// The token counters (up to a blank or a byte 26) against a plain loop, the same way.
TEST(BlankScan, VectorisedTokenCountersAgreeWithAPlainLoop) {
  const unsigned char members[] = {'0', 0, 8, 11, 12, 14, 25, 27, 31, 33, 0x89, 0x8A, 0xA0, 0xFF};
  const unsigned char stoppers[] = {9, 10, 13, 32, 26};
  for (std::size_t length = 0; length < 300; ++length) {
    for (const unsigned char stopper : stoppers) {
      std::string bytes;
      for (std::size_t i = 0; i < length; ++i) bytes += static_cast<char>(members[(i * 5 + length) % sizeof members]);
      bytes += static_cast<char>(stopper);
      bytes += "xyz";
      const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
      EXPECT_EQ(CountLeadingTokenBytes(data, bytes.size()), length) << length << " " << int{stopper};
      EXPECT_EQ(CountLeadingTokenBytesBaseline(data, bytes.size()), length);
      EXPECT_EQ(CountLeadingTokenBytes(data, length), length);
      EXPECT_EQ(CountLeadingOthers(data, bytes.size(), CharSet{static_cast<unsigned char>(stopper)}), length);
    }
  }
}

}  // namespace
}  // namespace checklib
