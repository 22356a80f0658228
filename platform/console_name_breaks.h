#pragma once
// The CR LF pairs that a shown name holds. On a terminal only the checker's own line ends may
// break the console line; a file's name can hold the pair too (`x\r\nok  fake line`), and
// there its bytes must stay what they are everywhere else (the result file, a captured
// line). So every name shown in a message is remembered here (platform::ShowName), and the
// console asks, for each pair in its text, whether it lies inside such a name: there it
// shows the pair's glyphs. A name without the pair costs nothing. Allocates nothing.
#include <cstddef>
#include <string_view>

namespace platform {

// Remembers a shown name that holds a CR LF pair (a few of them; the first ones are kept).
void RememberNameBreaks(std::string_view shown);

// True when the pair CR LF at `at` in `text` lies inside a remembered name (or a name's
// file part, after its last '/' or '\'), as far as `text` holds it: a text cut at 255
// bytes may end inside the name.
bool NameBreakAt(std::string_view text, std::size_t at);

// Forgets every name, as at process start.
void ForgetNameBreaks();

}  // namespace platform
