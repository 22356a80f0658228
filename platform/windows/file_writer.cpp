/*
 * Gathers text in the writer's buffer and passes it to the handle when more bytes arrive than fit,
 * or at the close. A failure sticks until the next CreateForWriting and later text is dropped, so
 * a caller may write everything and test once, but only after CloseWriter, whose last flush can
 * still fail.
 */
#include "platform/file_writer.h"

#include <windows.h>

#include <cstring>

#include "platform/windows/wide_names.h"
#include "platform/windows/write_handle.h"

namespace platform {
namespace {

void Flush(FileWriter& writer) {
  if (writer.failed || writer.used == 0) return;
  if (!WriteAllToHandle(writer.descriptor, writer.buffer, writer.used)) writer.failed = true;
  // Emptied after a failed write too, so WriteText always finds room after a flush and its loop
  // then stops on the failed flag.
  writer.used = 0;
}

}  // namespace

void CreateForWriting(FileWriter& writer, const char* path) {
  writer.used = 0;
  writer.failed = false;
  const wchar_t* name = WideName(path);
  writer.descriptor = name == nullptr ? INVALID_HANDLE_VALUE
                                      : CreateFileW(name, GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  writer.open = writer.descriptor != INVALID_HANDLE_VALUE;
  writer.failed = !writer.open;
  // An existing file is emptied in place rather than replaced by a new one, so a hidden
  // or linked result file is taken like any other.
  if (writer.open && SetEndOfFile(writer.descriptor) == 0) writer.failed = true;
}

void WriteText(FileWriter& writer, std::string_view bytes) {
  while (!writer.failed && !bytes.empty()) {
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
  Flush(writer);
  if (!writer.open) return;
  // Reached after a failed write as well, so the handle is still released.
  if (CloseHandle(writer.descriptor) == 0) writer.failed = true;
  writer.open = false;
}

}  // namespace platform
