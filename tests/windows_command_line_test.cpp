// The Windows command line split into arguments as the C runtime splits it: the checker
// takes its file names from the system's UTF-16 line, so it must cut them where every other
// program would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/windows/command_line_split.h"

namespace {

std::vector<std::wstring> Split(const wchar_t* line) {
  wchar_t storage[256];
  const wchar_t* arguments[16];
  const int count = platform::SplitCommandLine(line, storage, 256, arguments, 16);
  if (count < 0) return {L"<overflow>"};
  return std::vector<std::wstring>(arguments, arguments + count);
}

using Arguments = std::vector<std::wstring>;

TEST(SplitCommandLine, FollowsTheRuntimeRules) {
  const struct {
    const wchar_t* line;
    Arguments arguments;
  } cases[] = {
      {L"", {L""}},
      {L"chk.exe", {L"chk.exe"}},
      {L"chk  in\tout   ", {L"chk", L"in", L"out"}},
      {L"\"C:\\Judge Files\\chk.exe\" in", {L"C:\\Judge Files\\chk.exe", L"in"}},
      {L"C:\\dir\\\"chk\" a", {L"C:\\dir\\chk", L"a"}},  // no escapes in the program's name
      {L"chk \"abc\" d e", {L"chk", L"abc", L"d", L"e"}},
      {L"chk a\\\\b d\"e f\"g h", {L"chk", L"a\\\\b", L"de fg", L"h"}},
      {L"chk a\\\\\\\"b c d", {L"chk", L"a\\\"b", L"c", L"d"}},
      {L"chk a\\\\\\\\\"b c\" d e", {L"chk", L"a\\\\b c", L"d", L"e"}},
      {L"chk a\"b\"\" c d", {L"chk", L"ab\" c d"}},
      {L"chk \"\" \"\"", {L"chk", L"", L""}},
      {L"chk \"dir\\\\\" x", {L"chk", L"dir\\", L"x"}},
      {L"chk \"вход файл.txt\" ответ.txt", {L"chk", L"вход файл.txt", L"ответ.txt"}},
      {L"chk \"unclosed quote", {L"chk", L"unclosed quote"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Split(c.line), c.arguments) << std::string(c.line, c.line + wcslen(c.line));
}

TEST(SplitCommandLine, RefusesWhatDoesNotFit) {
  wchar_t storage[8];
  const wchar_t* arguments[2];
  EXPECT_EQ(platform::SplitCommandLine(L"chk a", storage, 8, arguments, 2), 2);
  EXPECT_EQ(platform::SplitCommandLine(L"chk a b", storage, 8, arguments, 2), -1);
  EXPECT_EQ(platform::SplitCommandLine(L"chk abcdef", storage, 8, arguments, 2), -1);
}

}  // namespace
