// File names on Windows: the checker gets them in UTF-16, opens and creates exactly the
// files they name, and shows them in messages as code page 866 (a character of the PC
// screen's printable glyphs as its byte, any other non-ASCII character as the stand-in ■,
// 0xFE).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "harness/child_run.h"
#include "casekit/temp_dir.h"

namespace {

using testing_support::ChildOptions;
using testing_support::Cp866;
using testing_support::FileExists;
using testing_support::ReadFileBytes;
using testing_support::RunProgram;
using testing_support::TempDir;

const std::string kSquare = "3 4 0 0 10 0 10 10 0 10\n";
const std::string kCorrect = "0 3 10 3\n0 7 10 7\n";

TEST(WindowsNames, NonAsciiNamesOpenAndAreRenderedInMessages) {
  const struct {
    const char* name;     // UTF-8
    std::string shown;    // the bytes the message holds
  } cases[] = {
      {"ответ.txt", Cp866("ответ.txt")},
      {"Ёжик ёлка.txt", Cp866("Ёжик ёлка.txt")},
      {"Їжак Ўўєї.txt", Cp866("Їжак Ўўєї.txt")},
      {"café.txt", "caf\xFE.txt"},
      {"20° ▒.txt", "20\xF8 \xB1.txt"},  // the screen's own glyphs, as on the console
      {"☺.txt", "\xFE.txt"},               // a control byte's glyph never becomes the control
      {"日本.txt", "\xFE\xFE.txt"},
      {"\xF0\x9F\x99\x82.txt", "\xFE.txt"},  // one character outside the basic plane, one mark
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.Write("вход.txt", kSquare);
    // Missing, the output file's name reaches the message.
    const auto missing = RunProgram(CHECKER_BINARY, {{"checker", "вход.txt", c.name, "вход.txt"}, dir.path()});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.console, Cp866("PE Неверный формат вывода Отсутствует файл ") + c.shown + " \r\n");
    // Present, it is read: the same name opens the very file.
    dir.Write(c.name, kCorrect);
    const auto present = RunProgram(CHECKER_BINARY, {{"checker", "вход.txt", c.name, "вход.txt"}, dir.path()});
    EXPECT_EQ(present.exitCode, 0);
    EXPECT_EQ(present.console, "ok  \r\n");
  }
}

TEST(WindowsNames, ResultFileIsCreatedUnderItsExactName) {
  TempDir dir;
  dir.Write("in", kSquare);
  dir.Write("out", kCorrect);
  dir.Write("результат.txt", "an older, longer result that must not survive in part");
  const auto run = RunProgram(CHECKER_BINARY, {{"checker", "in", "out", "in", "результат.txt"}, dir.path()});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.console, "");
  EXPECT_EQ(ReadFileBytes(dir.File("результат.txt")), ".Result Number = 0\r\n.Result Description = ok\r\n.Check Comments = \r\n");
  EXPECT_FALSE(FileExists(dir.File("?????????.txt")));
}

TEST(WindowsNames, UnwritableResultNameIsShownRendered) {
  TempDir dir;
  dir.Write("in", kSquare);
  dir.Write("out", kCorrect);
  const auto run = RunProgram(CHECKER_BINARY, {{"checker", "in", "out", "in", "нет/café"}, dir.path()});
  EXPECT_EQ(run.exitCode, 5);
  EXPECT_EQ(run.console, Cp866("ОШИБКА Невозможно создать файл с результатом проверки нет/caf") + "\xFE \r\n");
}

// The feedback folder is named on the command line like any file: its UTF-16 name is used
// as given, and the format's file names are joined to it there, in any script.
TEST(WindowsNames, FeedbackFolderOfAnyNameTakesTheKattisFiles) {
  const struct {
    const char* folder;    // UTF-8, created in the test's folder
    const char* argument;  // the argument naming it
  } cases[] = {
      {"отзыв", "отзыв/"},
      {"отзыв", "отзыв\\"},
      {"отзыв", "отзыв"},
      {"Ёлка café 日本", "Ёлка café 日本/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.argument);
    TempDir dir;
    dir.Write("in", kSquare);
    dir.Write("ans", kCorrect);
    const std::string folder = dir.File(c.folder);
    std::filesystem::create_directory(std::filesystem::path(std::u8string(folder.begin(), folder.end())));
    // Standard input is empty: the output is missing, a presentation error.
    const auto run = RunProgram(CHECKER_KATTIS, ChildOptions({"checker-kattis", "in", "ans", c.argument}, dir.path()));
    EXPECT_EQ(run.exitCode, 43);
    EXPECT_EQ(ReadFileBytes(folder + "/judgemessage.txt").substr(0, 3), "PE ");
  }
}

}  // namespace
