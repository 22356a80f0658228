#pragma once
// The UTF-16 name behind a path the library hands to the platform on Windows. A path that
// is the text of a recorded argument stands for that argument's exact UTF-16 name; any
// other path is UTF-8. A long name comes in its extended form (\\?\ and the full path), so
// that it opens whole. Null when the name cannot be had (too long, or no valid text).
// The result lives in static storage until the next call; allocates nothing.

namespace platform {

const wchar_t* WideName(const char* path);

// The UTF-16 name of `fileName` (plain ASCII) inside `folder`, a path as for WideName,
// joined as SeparatorAfterFolder (platform/folder_separators.h) joins. Null for an empty
// folder name or when the joined name cannot be had. Same storage as WideName.
const wchar_t* WideNameInFolder(const char* folder, const char* fileName);

}  // namespace platform
