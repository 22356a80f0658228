#pragma once
// The characters that end a folder's name as a separator on this system: a file's name is
// joined to a folder's with a separator only where the folder's name ends in none of these
// (OpenForWritingInFolder, and whoever shows or builds the same path). Windows takes either
// slash; a POSIX system takes '/' alone, a '\' there being part of the folder's name.
#include <string_view>

namespace platform {

#if defined(_WIN32)
inline constexpr std::string_view kFolderSeparators = "\\/";
#else
inline constexpr std::string_view kFolderSeparators = "/";
#endif

}  // namespace platform
