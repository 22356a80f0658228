/*
 * Turns a name into the Text to show, built by platform::ShowName in 255 bytes.
 */
#include "checklib/shown_name.h"

#include "platform/command_line.h"

namespace checklib {

Text ShownName(std::string_view name) {
  char shown[255];
  const std::size_t length = platform::ShowName(name, shown, sizeof shown);
  return Text(std::string_view(shown, length));
}

}  // namespace checklib
