// On Windows the independent conversion is the system's own code page 866 table.
#include <windows.h>

#include <stdexcept>
#include <string>

#include "harness/cp866_reference.h"

namespace testing_support {
namespace {

constexpr UINT kCodePage866 = 866;

std::wstring ToWide(UINT codePage, std::string_view bytes) {
  // MultiByteToWideChar reports failure as 0 and rejects a zero length, so empty text must return
  // before the call.
  if (bytes.empty()) return {};
  const int size = static_cast<int>(bytes.size());
  // One UTF-16 unit per byte is enough: a CP866 byte gives one unit, and even a four-byte UTF-8
  // character gives only two.
  std::wstring wide(bytes.size(), L'\0');
  // The flag makes malformed UTF-8 fail here; without it a replacement could slip into the
  // expected bytes.
  const int units = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, wide.data(), size);
  if (units <= 0) throw std::runtime_error("MultiByteToWideChar could not convert");
  wide.resize(static_cast<std::size_t>(units));
  return wide;
}

std::string FromWide(UINT codePage, const std::wstring& wide) {
  if (wide.empty()) return {};
  const int units = static_cast<int>(wide.size());
  // UTF-8 needs at most three bytes per UTF-16 unit, so four leave room.
  std::string bytes(wide.size() * 4, '\0');
  BOOL lossy = FALSE;
  // Code page 866 must hold every character exactly: no best fit, no default mark.
  const bool exact = codePage != CP_UTF8;
  // For CP_UTF8 the call fails if given the best-fit flag or a used-default pointer, so both go
  // only with code page 866. In the UTF-8 direction lossy therefore stays FALSE and the size alone
  // decides.
  const int size = WideCharToMultiByte(codePage, exact ? WC_NO_BEST_FIT_CHARS : 0, wide.data(), units, bytes.data(),
                                       static_cast<int>(bytes.size()), nullptr, exact ? &lossy : nullptr);
  if (size <= 0 || lossy) throw std::runtime_error("WideCharToMultiByte could not convert");
  bytes.resize(static_cast<std::size_t>(size));
  return bytes;
}

}  // namespace

std::string Utf8ToCp866(std::string_view utf8) { return FromWide(kCodePage866, ToWide(CP_UTF8, utf8)); }
std::string Utf8ToCp866(std::u8string_view utf8) {
  return Utf8ToCp866(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}
std::string Cp866ToUtf8(std::string_view cp866) { return FromWide(CP_UTF8, ToWide(kCodePage866, cp866)); }

bool SystemHasCp866() { return true; }

}  // namespace testing_support
