#pragma once
// The operating system's side of the result file writer: create, write, close a native file.
// One implementation per system; the buffering and the error state stay with FileWriter.
// Each call reports failure by its result and never ends the run.
#include <cstddef>

#include "platform/native_file.h"

namespace platform {

// Creates the file, or empties an existing one, for writing. False where either fails;
// nothing is left open then, though a file created on the way stays.
bool OpenForWriting(const char* path, NativeFile& file);
// The same for `fileName` (plain ASCII) inside `folder`, a name exactly as the command line
// gave it, joined by a separator where the folder's name does not end in one. An empty
// folder name is no folder: false, and nothing is created anywhere.
bool OpenForWritingInFolder(const char* folder, const char* fileName, NativeFile& file);
bool WriteAllToFile(NativeFile file, const void* bytes, std::size_t count);
bool CloseFile(NativeFile file);

}  // namespace platform
