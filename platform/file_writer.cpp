#include "platform/file_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/write_all.h"

namespace platform {
namespace {

void Flush(FileWriter& writer) {
  if (writer.failed || writer.used == 0) return;
  if (!WriteAll(writer.descriptor, writer.buffer, writer.used)) writer.failed = true;
  writer.used = 0;
}

}  // namespace

void CreateForWriting(FileWriter& writer, const char* path) {
  writer.used = 0;
  writer.failed = false;
  do {
    writer.descriptor = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0666);
  } while (writer.descriptor < 0 && errno == EINTR);
  writer.open = writer.descriptor >= 0;
  writer.failed = !writer.open;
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
  if (close(writer.descriptor) != 0) writer.failed = true;
  writer.open = false;
}

}  // namespace platform
