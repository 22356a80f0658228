#pragma once
// The folder a Kattis-format judge gives for feedback files, and writing one line into a
// file there. The folder's name ends with a path separator; one is added when it does not.
// Nothing is ever created outside the folder named (an empty name names none); allocates
// nothing.
#include <string_view>

#include "checklib/text.h"
#include "platform/folder_separators.h"

namespace protocols {

void RecordFeedbackFolder(const char* folder);

// Whether a folder was recorded and its name is not empty.
[[nodiscard]] bool FeedbackFolderNamed();

// Creates or replaces <folder><fileName> holding `line` and a line feed. On any failure
// (no folder named, a path too long, create, write or close failing) returns false and
// sets `failure` to the message naming the file or the missing folder.
[[nodiscard]] bool WriteFeedbackFile(const char* fileName, std::string_view line, checklib::Text& failure);

// The path rule every writer into the folder follows, the checker's feedback files and the
// visualizer's picture alike. An empty name names no folder: it must become neither the
// working directory (the team's) nor the root of the file system.
[[nodiscard]] constexpr bool NamesFolder(std::string_view folder) { return !folder.empty(); }

// What stands between the folder's name and a file's: the platform's one joining rule, so
// that a name shown is the file the platform opened.
using platform::SeparatorAfterFolder;

}  // namespace protocols
