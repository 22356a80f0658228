#pragma once
// The two command lines' common steps: run the check in this process, collect the model,
// draw it in the format the picture file's name asks for and write it; and the tools' own
// messages, in their language (ToolLanguage, words.h) on the console as the checker writes
// its line. Ends nothing itself.
#include <string>
#include <string_view>
#include <vector>

#include "picture/words.h"

namespace picture {

enum class PictureFormat { Svg, Html, Unknown };

// By the name's ending: ".svg", ".html" or ".htm", in any case.
PictureFormat FormatOfName(const std::string& name);

// Checks and draws; returns the empty text on success, else what went wrong (code page 866,
// in `language`). The files are RunCheck's (capture_verdict.h): a null output is standard
// input, a null answer an empty one; the validator flags choose the rule and the language.
std::string DrawCheck(const char* inputPath, const char* outputPath, const char* answerPath, const std::string& picturePath,
                      PictureFormat format, checklib::Language language, const std::vector<std::string>& validatorFlags = {});

// A line of code page 866 and the line end on standard error, through the console; and
// "<program>: <message>" as one.
void ShowLine(std::string_view line);
void ShowFailure(std::string_view program, std::string_view message);

}  // namespace picture
