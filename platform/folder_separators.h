#pragma once
// The characters that end a folder's name as a separator on this system: a file's name is
// joined to a folder's with a separator only where the folder's name ends in none of these
// (OpenForWritingInFolder, and whoever shows or builds the same path). Windows takes either
// slash; a POSIX system takes '/' alone, a '\' there being part of the folder's name.
#include <string_view>

namespace platform {

// kJoiningSeparator is the one the file writing puts between a folder's name and a file's
// where it ends in none (Windows' own backslash there, '/' on a POSIX system); whoever shows
// or builds a joined name uses it too, so that the name shown is the file opened.
#if defined(_WIN32)
inline constexpr std::string_view kFolderSeparators = "\\/";
inline constexpr std::string_view kJoiningSeparator = "\\";
#else
inline constexpr std::string_view kFolderSeparators = "/";
inline constexpr std::string_view kJoiningSeparator = "/";
#endif

}  // namespace platform
