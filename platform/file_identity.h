#pragma once
// Whether two names reach one and the same file, however they are spelt: a link, a path
// through other folders, another case where the file system ignores it. Decided by the
// file's identity (device and inode; on Windows the volume serial and the file index), never
// by the names' text. Opens nothing for writing, creates nothing, allocates nothing.

namespace platform {

// True when both names lead to one existing regular file. A name that leads nowhere, or
// whose identity cannot be had, matches nothing; so does a device or a pipe, which holds
// nothing that writing could replace (/dev/null named twice is no clash).
[[nodiscard]] bool SameRegularFile(const char* first, const char* second);

// The position of the first of `names` that leads to the same regular file as `file`, by the
// same rule, or -1 when none does. `file` is looked up once, however many names there are.
[[nodiscard]] int FirstSameRegularFile(const char* file, const char* const* names, int count);

// True when the name leads to an existing folder (through links); a judge that passes
// folders among its files is told apart by it.
[[nodiscard]] bool IsFolder(const char* name);

}  // namespace platform
