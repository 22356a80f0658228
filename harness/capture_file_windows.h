#pragma once
// A temporary file that captures what a run writes to a standard stream, deleted when its
// last handle is closed, and the bytes read back from it.
#include <windows.h>

#include <string>

namespace testing_support {

// The prefix starts the file's temporary name; an inheritable file can be handed to a child
// process. Throws where no file can be made.
HANDLE CreateCaptureFile(const wchar_t* prefix, bool inheritable);

// Every byte written so far, from the start; the file stays open.
std::string ReadBack(HANDLE file);

}  // namespace testing_support
