#pragma once
// Writes every byte to a descriptor, through short writes and interrupted calls.
#include <cstddef>

namespace platform {

bool WriteAll(int descriptor, const void* bytes, std::size_t count);

}  // namespace platform
