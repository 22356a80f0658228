#pragma once
// The two command lines' common steps: run the check in this process, collect the model,
// draw it in the format the picture file's name asks for and write it; and the tools' own
// messages, in their language (ToolLanguage, words.h) on the console as the checker writes
// its line. Every name a message holds is shown by the checker's name rule
// (checklib::ShownName), and every file is opened and created by the name as the command line
// gave it (on Windows the exact UTF-16 argument). Ends nothing itself.
#include <string>
#include <string_view>

#include "picture/capture_verdict.h"
#include "picture/words.h"

namespace picture {

enum class PictureFormat { Svg, Html, Unknown };

// By the name's ending: ".svg", ".html" or ".htm", in any case.
PictureFormat FormatOfName(std::string_view name);

// Where the picture goes: the file `name`, or the file `name` (plain ASCII) inside `folder`
// where that is not null, joined by the folder rule (platform::SeparatorAfterFolder). Each a
// name of the recorded command line, or one joined from it.
struct PictureTarget {
  const char* folder;
  const char* name;
};

// Checks the files of main's command line as `files` places them, draws and writes the
// picture, and ends the process: with 0, or with 1 after "<program>: <what went wrong>"
// (code page 866, in `language`) on the console. The tool ends where the check ends
// (RunCheckThenEnd), never returning into main.
[[noreturn]] void DrawCheckAndEnd(int argc, char** argv, const CheckArguments& files, const PictureTarget& target,
                                  PictureFormat format, checklib::Language language, std::string_view program);

// A name as a message shows it (checklib::ShownName), code page 866; `fallback` where the
// name is empty (a program started without argument 0).
[[nodiscard]] std::string ShownName(std::string_view name, std::string_view fallback = {});

// A line of code page 866 and the line end on standard error, through the console; and
// "<program>: <message>" as one.
void ShowLine(std::string_view line);
void ShowFailure(std::string_view program, std::string_view message);

}  // namespace picture
