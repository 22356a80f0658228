// The message encoder (checklib/cp866.h) and the glyph policy's table (platform/) name the
// same bytes for every character a message may hold: a message shows on the console, in a
// judge's line and in a picture as the letters it was written in. Checked at compile time.
#include "checklib/cp866.h"
#include "platform/glyph_policy.h"

namespace checklib::detail {
namespace {

consteval bool EncoderAgreesWithThePolicy() {
  for (char32_t code = 0x20; code < 0x7F; ++code)
    if (static_cast<unsigned char>(Cp866FromCodePoint(code)) != platform::ScreenByte(code)) return false;
  for (char32_t code = 0x400; code < 0x460; ++code)
    if (IsRussianLetter(code) && static_cast<unsigned char>(Cp866FromCodePoint(code)) != platform::ScreenByte(code))
      return false;
  return true;
}

static_assert(EncoderAgreesWithThePolicy(), "a message letter would be a byte the policy shows as another glyph");

}  // namespace
}  // namespace checklib::detail
