#include "casekit/judge_rules.h"

#include <iconv.h>

#include <stdexcept>

namespace testing_support {

std::u32string DecodeUtf8(std::string_view utf8) {
  iconv_t converter = iconv_open("UTF-32LE", "UTF-8");
  // A C library without its charset modules (a cross one under qemu-user) has UCS-4 built
  // in; UTF-32 is UCS-4 without surrogates and code points beyond U+10FFFF, checked below.
  const bool builtIn = converter == reinterpret_cast<iconv_t>(-1);
  if (builtIn) converter = iconv_open("UCS-4LE", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open failed");
  std::u32string decoded(utf8.size() + 1, U'\0');
  char* in = const_cast<char*>(utf8.data());
  std::size_t inLeft = utf8.size();
  char* out = reinterpret_cast<char*>(decoded.data());
  std::size_t outLeft = decoded.size() * sizeof(char32_t);
  const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);
  if (result == static_cast<std::size_t>(-1)) throw std::runtime_error("not valid UTF-8");
  decoded.resize(decoded.size() - outLeft / sizeof(char32_t));
  if (builtIn)
    for (const char32_t c : decoded)
      if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) throw std::runtime_error("not valid UTF-8");
  return decoded;
}

bool ValidUtf8(std::string_view bytes) {
  try {
    DecodeUtf8(bytes);
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

bool CmsRefuses(char32_t character) {
  return character <= 0x08 || (character >= 0x0A && character <= 0x1F) || (character >= 0x7F && character <= 0xBF);
}

}  // namespace testing_support
