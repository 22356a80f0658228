#pragma once
// A file's name as a message shows it: the name as its user typed it, in code page 866
// (platform::ShowName: from the locale's encoding, a stand-in for a character code page 866
// has no glyph for), the first 255 bytes of that form. The one way every message names a
// file; the file is opened by the name's own bytes, never by this text.
#include <string_view>

#include "checklib/text.h"

namespace checklib {

[[nodiscard]] Text ShownName(std::string_view name);

}  // namespace checklib
