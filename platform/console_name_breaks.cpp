#include "platform/console_name_breaks.h"

#include <cstring>

#include "platform/glyph_policy.h"

namespace platform {
namespace {

// The command line holds five names; a judge front end joins one or two more.
constexpr std::size_t kNames = 8;
constexpr std::size_t kLongest = 255;

struct Remembered {
  char bytes[kLongest];
  std::size_t length;
};
Remembered names[kNames];
std::size_t nameCount = 0;

bool HoldsBreak(std::string_view text) {
  for (std::size_t i = text.find('\r'); i != std::string_view::npos; i = text.find('\r', i + 1))
    if (LineBreakAt(text, i)) return true;
  return false;
}

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Whether `text` holds, around its pair at `at`, the name's pair at `inName`: the bytes
// agree backwards to the name's start, the text's start or a separator of the name, and
// forwards to the name's end or the text's end.
bool Matches(std::string_view text, std::size_t at, std::string_view name, std::size_t inName) {
  std::size_t back = 0;
  while (back < inName && back < at && text[at - back - 1] == name[inName - back - 1]) ++back;
  const bool startHeld = back == inName || back == at || IsSeparator(name[inName - back - 1]);
  if (!startHeld) return false;
  std::size_t ahead = 0;
  while (inName + ahead < name.size() && at + ahead < text.size() && text[at + ahead] == name[inName + ahead]) ++ahead;
  return inName + ahead == name.size() || at + ahead == text.size();
}

}  // namespace

void RememberNameBreaks(std::string_view shown) {
  if (nameCount == kNames || !HoldsBreak(shown)) return;
  const std::size_t length = shown.size() < kLongest ? shown.size() : kLongest;
  for (std::size_t i = 0; i < nameCount; ++i)
    if (std::string_view(names[i].bytes, names[i].length) == std::string_view(shown.data(), length)) return;
  std::memcpy(names[nameCount].bytes, shown.data(), length);
  names[nameCount].length = length;
  ++nameCount;
}

bool NameBreakAt(std::string_view text, std::size_t at) {
  for (std::size_t i = 0; i < nameCount; ++i) {
    const std::string_view name(names[i].bytes, names[i].length);
    for (std::size_t inName = 0; inName + 1 < name.size(); ++inName)
      if (LineBreakAt(name, inName) && Matches(text, at, name, inName)) return true;
  }
  return false;
}

void ForgetNameBreaks() { nameCount = 0; }

}  // namespace platform
