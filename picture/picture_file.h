#pragma once
// The two command lines' common steps: run the check in this process, collect the model,
// draw it in the format the picture file's name asks for and write it. Ends nothing itself;
// reports failures as a message for standard error.
#include <string>
#include <vector>

namespace picture {

enum class PictureFormat { Svg, Html, Unknown };

// By the name's ending: ".svg", ".html" or ".htm", in any case.
PictureFormat FormatOfName(const std::string& name);

// Checks and draws; returns the empty text on success, else what went wrong. The validator
// flags choose the rule as RunCheck says (capture_verdict.h).
std::string DrawCheck(const char* inputPath, const char* outputPath, const char* answerPath, const std::string& picturePath,
                      PictureFormat format, const std::vector<std::string>& validatorFlags = {});

}  // namespace picture
