/*
 * Reads a named environment variable into the caller's buffer and turns the platform's three
 * outcomes into ChoiceRead, so callers need no platform header.
 */
#include "checklib/run_choice.h"

#include "platform/environment.h"

namespace checklib {

ChoiceRead ReadChoice(const char* name, char* buffer, std::size_t capacity, std::size_t& length) {
  switch (platform::ReadEnvironment(name, buffer, capacity, length)) {
    case platform::EnvironmentRead::Unset: return ChoiceRead::Unset;
    case platform::EnvironmentRead::TooLong: return ChoiceRead::TooLong;
    case platform::EnvironmentRead::Value: break;
  }
  return ChoiceRead::Value;
}

}  // namespace checklib
