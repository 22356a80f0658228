#pragma once
// The folder a Kattis-format judge gives for feedback files, and writing one line into a
// file there. The folder's name ends with a path separator; one is added when it does not.
// Nothing is ever created outside the folder named (an empty name names none); allocates
// nothing.
#include <string_view>

#include "checklib/text.h"

namespace protocols {

void RecordFeedbackFolder(const char* folder);

// Whether a folder was recorded and its name is not empty.
[[nodiscard]] bool FeedbackFolderNamed();

// Creates or replaces <folder><fileName> holding `line` and a line feed. On any failure
// (no folder named, a path too long, create, write or close failing) returns false and
// sets `failure` to the message naming the file or the missing folder.
[[nodiscard]] bool WriteFeedbackFile(const char* fileName, std::string_view line, checklib::Text& failure);

}  // namespace protocols
