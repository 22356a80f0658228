#pragma once
// Writes every byte to an open Windows handle with WriteFile: the bytes go out as they are,
// no line end rewritten as the C runtime's text mode would.
#include <cstddef>

namespace platform {

bool WriteAllToHandle(void* handle, const void* bytes, std::size_t count);

}  // namespace platform
