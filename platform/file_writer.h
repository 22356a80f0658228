#pragma once
// A text file written in one go: create or replace, write, line ends, close. One sticky
// error state covers the whole sequence: after a failure the later writes do nothing,
// the close is still attempted, and WriterFailed tells the outcome once at the end.
// The bytes are collected in a fixed buffer inside the writer (no heap).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/native_file.h"

namespace platform {

struct FileWriter {
  NativeFile descriptor;
  bool open;
  bool failed;
  std::uint32_t used;
  char buffer[1024];
};

// Creates the file, or empties an existing one; mode 0666 as filtered by the umask.
void CreateForWriting(FileWriter& writer, const char* path);
// The same for a file named `fileName` inside `folder` (OpenForWritingInFolder).
void CreateInFolderForWriting(FileWriter& writer, const char* folder, const char* fileName);
void WriteText(FileWriter& writer, std::string_view bytes);
void WriteLineEnd(FileWriter& writer);  // CR LF
void CloseWriter(FileWriter& writer);
inline bool WriterFailed(const FileWriter& writer) { return writer.failed; }

}  // namespace platform
