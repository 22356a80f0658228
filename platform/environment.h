#pragma once
// One environment variable's value, for the run's few per-run choices (language, rule).
// Never allocates: the value is copied into a fixed buffer of the caller's. A value longer
// than the buffer is reported as too long rather than cut, so a choice is never misread.

#include <cstddef>

namespace platform {

enum class EnvironmentRead { Unset, Value, TooLong };

// Copies the value of `name` (ASCII) into `buffer` with a terminating zero; `length` gets its
// length in bytes. An empty value reads as Value with length 0.
EnvironmentRead ReadEnvironment(const char* name, char* buffer, std::size_t capacity,
                                std::size_t& length);

}  // namespace platform
