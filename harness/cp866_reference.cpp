/*
 * Converts text between UTF-8 and other charsets, with each call opening its own iconv descriptor
 * and closing it before returning, so calls share no state. The CP866 pair probes iconv on every
 * call and takes the recorded table when the probe fails. FromUtf8 has no such fallback: a charset
 * iconv cannot open ends in an exception.
 */
#include "harness/cp866_reference.h"

#include <iconv.h>

#include <stdexcept>

namespace testing_support {
namespace {

std::string Convert(const char* to, const char* from, std::string_view input) {
  iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open failed");
  // Four output bytes per input byte plus 16: 10 bytes in give room for 56. A full buffer also
  // makes iconv return -1, so it ends in the throw below, not in a cut string.
  std::string output(input.size() * 4 + 16, '\0');
  char* in = const_cast<char*>(input.data());
  std::size_t inLeft = input.size();
  char* out = output.data();
  std::size_t outLeft = output.size();
  const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
  // Closed before the result is tested, so that the throw does not leak the descriptor.
  iconv_close(converter);
  if (result == static_cast<std::size_t>(-1)) throw std::runtime_error("iconv could not convert");
  output.resize(output.size() - outLeft);
  return output;
}

}  // namespace

bool SystemHasCp866() {
  const iconv_t converter = iconv_open("UTF-8", "CP866");
  if (converter == reinterpret_cast<iconv_t>(-1)) return false;
  iconv_close(converter);
  return true;
}

std::string Utf8ToCp866(std::string_view utf8) {
  return SystemHasCp866() ? Convert("CP866", "UTF-8", utf8) : Utf8ToCp866ByTable(utf8);
}
std::string Utf8ToCp866(std::u8string_view utf8) {
  return Utf8ToCp866(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}
std::string Cp866ToUtf8(std::string_view cp866) {
  return SystemHasCp866() ? Convert("UTF-8", "CP866", cp866) : Cp866ToUtf8ByTable(cp866);
}
bool SystemConverts(const std::string& charset) {
  const iconv_t converter = iconv_open(charset.c_str(), "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) return false;
  iconv_close(converter);
  return true;
}

std::string FromUtf8(std::string_view utf8, const std::string& charset) {
  return Convert(charset.c_str(), "UTF-8", utf8);
}

}  // namespace testing_support
