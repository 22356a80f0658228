#pragma once
// The characters that end a folder's name as a separator on this system: a file's name is
// joined to a folder's with a separator only where the folder's name ends in none of these.
// SeparatorAfterFolder below is the rule; OpenForWritingInFolder on each system, the
// feedback folder's names and the picture's path all join by it. Windows takes either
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

// Whether a folder's name ends in a separator of this system; for the UTF-16 names on
// Windows as for the narrow ones.
template <typename Char>
[[nodiscard]] constexpr bool EndsInFolderSeparator(std::basic_string_view<Char> folder) {
  if (folder.empty()) return false;
  for (const char separator : kFolderSeparators)
    if (folder.back() == static_cast<Char>(separator)) return true;
  return false;
}

// The one joining rule: what stands between a folder's name and a file's, nothing where the
// name ends in a separator of this system, else kJoiningSeparator.
[[nodiscard]] constexpr std::string_view SeparatorAfterFolder(std::string_view folder) {
  return EndsInFolderSeparator(folder) ? std::string_view("") : kJoiningSeparator;
}

}  // namespace platform
