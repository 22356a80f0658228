/*
 * Gathers text in the writer's fixed buffer and hands it to the native file only when the buffer
 * is full or the writer closes, so a write error may first show at the close.
 */
#include "platform/file_writer.h"

#include <cstring>

#include "platform/native_file_writing.h"

namespace platform {
namespace {

void Flush(FileWriter& writer) {
  if (writer.failed || writer.used == 0) return;
  if (!WriteAllToFile(writer.descriptor, writer.buffer, writer.used)) writer.failed = true;
  writer.used = 0;
}

}  // namespace

void CreateForWriting(FileWriter& writer, const char* path) {
  writer.used = 0;
  writer.open = OpenForWriting(path, writer.descriptor);
  writer.failed = !writer.open;
}

void CreateInFolderForWriting(FileWriter& writer, const char* folder, const char* fileName) {
  writer.used = 0;
  writer.open = OpenForWritingInFolder(folder, fileName, writer.descriptor);
  writer.failed = !writer.open;
}

void WriteText(FileWriter& writer, std::string_view bytes) {
  while (!writer.failed && !bytes.empty()) {
    // A full buffer is flushed only once more bytes follow: 1500 bytes into an empty writer copy
    // 1024, flush, then leave 476 waiting.
    if (writer.used == sizeof writer.buffer) Flush(writer);
    const std::size_t room = sizeof writer.buffer - writer.used;
    const std::size_t part = bytes.size() < room ? bytes.size() : room;
    std::memcpy(writer.buffer + writer.used, bytes.data(), part);
    writer.used += static_cast<std::uint32_t>(part);
    bytes.remove_prefix(part);
  }
}

void WriteLineEnd(FileWriter& writer) { WriteText(writer, "\r\n"); }

void CloseWriter(FileWriter& writer) {
  // After a failed open this does nothing, since `failed` is already set, so the unopened
  // descriptor is never written to.
  Flush(writer);
  if (!writer.open) return;
  if (!CloseFile(writer.descriptor)) writer.failed = true;
  writer.open = false;
}

}  // namespace platform
