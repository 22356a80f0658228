/*
 * Keeps the process's arguments as given and turns names from the locale's character set into code
 * page 866 for display. ShowName picks the conversion by the name's bytes and the run's locale
 * set, fills at most the caller's room and adds no terminating zero. RecordCommandLine has to run
 * first: until then the count is 0 and Argument gives an empty string.
 */
#include "platform/command_line.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

#include "platform/console_code_sets.h"
#include "platform/console_encoding.h"
#include "platform/console_name_breaks.h"
#include "platform/posix/locale_code_set.h"

namespace platform {
namespace {
// The array is borrowed, not copied, so it must outlive the calls of Argument.
int recordedCount = 0;
const char* const* recordedArguments = nullptr;

bool AsciiOnly(std::string_view name) {
  unsigned char seen = 0;
  for (const char c : name) seen |= static_cast<unsigned char>(c);
  return seen < 0x80;
}

std::size_t CopyName(std::string_view name, char* out, std::size_t room) {
  const std::size_t length = name.size() < room ? name.size() : room;
  std::memcpy(out, name.data(), length);
  return length;
}

std::size_t SingleByteNameToCp866(std::string_view name, SingleByteSet set, char* out, std::size_t room) {
  std::size_t used = 0;
  for (std::size_t i = 0; i < name.size() && used < room; ++i) {
    const char32_t character = CodeSetCharacter(set, static_cast<unsigned char>(name[i]));
    out[used++] = static_cast<char>(character != 0 ? NameByte(character) : kNameStandIn);
  }
  return used;
}

// A set we keep no table for: through the C library's converter into UTF-8, a part at a
// time; a byte it cannot convert is a stand-in. Where no converter opens, every byte
// outside ASCII is one.
std::size_t ConvertedNameToCp866(std::string_view name, char* out, std::size_t room) {
  const iconv_t converter = iconv_open("UTF-8", LocaleSetName());
  std::size_t used = 0;
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    for (std::size_t i = 0; i < name.size() && used < room; ++i)
      out[used++] = static_cast<unsigned char>(name[i]) < 0x80 ? name[i] : static_cast<char>(kNameStandIn);
    return used;
  }
  char* in = const_cast<char*>(name.data());
  std::size_t left = name.size();
  while (left > 0 && used < room) {
    char utf8[256];
    char* next = utf8;
    std::size_t free = sizeof utf8;
    // Moves `in` and `left` past what it converted and writes whole characters only, so no UTF-8
    // sequence is split between two parts.
    const std::size_t result = iconv(converter, &in, &left, &next, &free);
    used += Utf8NameToCp866(std::string_view(utf8, sizeof utf8 - free), out + used, room - used);
    // E2BIG only means that the 256-byte part is full, and the loop goes on with an empty one.
    // After another error the offending byte is stepped over by hand, or the loop would stay on
    // it: 'a', a bad byte, 'b' gives 'a', 0xFE, 'b'.
    if (result == static_cast<std::size_t>(-1) && errno != E2BIG && used < room) {
      out[used++] = static_cast<char>(kNameStandIn);
      ++in;
      --left;
    }
  }
  iconv_close(converter);
  return used;
}

std::size_t NameToCp866(std::string_view name, char* out, std::size_t room) {
  // ASCII is itself in every set a locale may name: no need to know which.
  if (AsciiOnly(name)) return CopyName(name, out, room);
  switch (RunLocaleSet()) {
    case LocaleSet::Unnamed:
    case LocaleSet::Cp866:
      return CopyName(name, out, room);
    case LocaleSet::Utf8:
      return Utf8NameToCp866(name, out, room);
    case LocaleSet::Cp1251:
      return SingleByteNameToCp866(name, SingleByteSet::Cp1251, out, room);
    case LocaleSet::Koi8r:
      return SingleByteNameToCp866(name, SingleByteSet::Koi8r, out, room);
    case LocaleSet::Other:
      break;
  }
  return ConvertedNameToCp866(name, out, room);
}

}  // namespace

void RecordCommandLine(int argc, const char* const* argv) {
  recordedCount = argc;
  recordedArguments = argv;
}

// The program's own name is not counted, so an argc of 3 gives 2, yet Argument(0) still returns
// it.
int ArgumentCount() { return recordedCount > 0 ? recordedCount - 1 : 0; }

const char* Argument(int position) {
  if (position < 0 || position >= recordedCount || recordedArguments[position] == nullptr) return "";
  return recordedArguments[position];
}

std::size_t ShowName(std::string_view name, char* out, std::size_t room) {
  const std::size_t used = NameToCp866(name, out, room);
  // The converted bytes are remembered, not the typed ones, because the console looks for them in
  // its code page 866 text.
  RememberNameBreaks(std::string_view(out, used));
  return used;
}

}  // namespace platform
