/*
 * Copies an environment variable into the caller's buffer whole or not at all, leaving an empty
 * string otherwise.
 */
#include "platform/environment.h"

#include <cstdlib>
#include <cstring>

namespace platform {

EnvironmentRead ReadEnvironment(const char* name, char* buffer, std::size_t capacity,
                                std::size_t& length) {
  length = 0;
  if (capacity > 0) buffer[0] = '\0';
  const char* value = std::getenv(name);
  if (value == nullptr) return EnvironmentRead::Unset;
  const std::size_t size = std::strlen(value);
  // The closing zero needs room too: 256 characters do not fit 256 bytes.
  if (size >= capacity) return EnvironmentRead::TooLong;
  std::memcpy(buffer, value, size + 1);
  length = size;
  return EnvironmentRead::Value;
}

}  // namespace platform
