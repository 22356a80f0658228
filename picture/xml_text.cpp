#include "picture/xml_text.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "platform/console_encoding.h"
#include "platform/glyph_policy.h"

namespace picture {
namespace {

void AppendUtf8(std::string& out, char32_t glyph) {
  char utf8[3];
  out.append(utf8, platform::EncodeUtf8(glyph, utf8));
}

bool AppendEscape(std::string& out, char32_t c) {
  switch (c) {
    case '&': out += "&amp;"; return true;
    case '<': out += "&lt;"; return true;
    case '>': out += "&gt;"; return true;
    case '"': out += "&quot;"; return true;
    case '\'': out += "&apos;"; return true;
    default: return false;
  }
}

// Printable ASCII but the reserved five is itself: most of a drawing's bytes.
constexpr auto kItself = [] {
  std::array<bool, 256> itself{};
  for (int byte = 0x20; byte < 0x7F; ++byte) itself[static_cast<std::size_t>(byte)] = true;
  for (const unsigned char reserved : {'&', '<', '>', '"', '\''}) itself[reserved] = false;
  return itself;
}();
bool IsItself(unsigned char byte) { return kItself[byte]; }

}  // namespace

void AppendCp866AsXml(std::string& out, std::string_view cp866) {
  // Runs of bytes that are themselves are appended whole: a drawing is mostly numbers.
  std::size_t at = 0;
  while (at < cp866.size()) {
    std::size_t end = at;
    while (end < cp866.size() && IsItself(static_cast<unsigned char>(cp866[end]))) ++end;
    out.append(cp866.data() + at, end - at);
    if (end == cp866.size()) return;
    const auto byte = static_cast<unsigned char>(cp866[end]);
    if (!AppendEscape(out, byte)) AppendUtf8(out, platform::Glyph(byte, platform::GlyphProfile::Xml));
    at = end + 1;
  }
}

std::string Cp866ToXml(std::string_view cp866) {
  std::string out;
  AppendCp866AsXml(out, cp866);
  return out;
}

std::string RealText(long double value, int digits) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  char text[64];
  std::snprintf(text, sizeof text, "%.*Lg", digits, value);
  return text;
}

}  // namespace picture
