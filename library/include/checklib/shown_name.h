#pragma once
// A file's or a folder's name as a message shows it: the name as its user typed it, in code
// page 866 (from the locale's encoding on POSIX, from the exact UTF-16 argument on Windows; a
// stand-in for a character code page 866 has no glyph for), the first 255 bytes of that form.
// The one way every message names a file, the library's and the protocols' and the picture
// tools' alike; the file is opened by the name's own bytes, never by this text. A name that
// holds CR LF is remembered, so that the console never breaks its line there. Allocates nothing.
#include <string_view>

#include "checklib/text.h"

namespace checklib {

[[nodiscard]] Text ShownName(std::string_view name);

}  // namespace checklib
