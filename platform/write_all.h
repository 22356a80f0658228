#pragma once
// Writes every byte to a descriptor, through short writes and interrupted calls.
#include <cstddef>

namespace platform {

// The process's standard output and standard error, as WriteAll's descriptors on every system.
inline constexpr int kStandardOutput = 1;
inline constexpr int kStandardError = 2;

bool WriteAll(int descriptor, const void* bytes, std::size_t count);

// From now on a write to a pipe that nobody reads fails (WriteAll gives false) instead of
// ending the process by a signal.
void IgnoreBrokenPipes();

}  // namespace platform
