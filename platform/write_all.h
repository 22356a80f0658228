#pragma once
// Writes every byte to an open file, through short writes and interrupted calls.
#include <cstddef>

#include "platform/native_file.h"

namespace platform {

bool WriteAll(NativeFile file, const void* bytes, std::size_t count);

// From now on a write to a pipe that nobody reads fails (WriteAll gives false) instead of
// ending the process by a signal.
void IgnoreBrokenPipes();

}  // namespace platform
