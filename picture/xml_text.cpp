#include "picture/xml_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <checklib/extended.h>

#include "platform/console_encoding.h"
#include "platform/glyph_policy.h"

namespace picture {
namespace {

// XML's reserved five as they are written; the empty text for every other byte.
constexpr std::string_view Escape(unsigned char byte) {
  switch (byte) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    case '\'': return "&apos;";
    default: return {};
  }
}

// Printable ASCII but the reserved five is itself: most of a drawing's bytes.
constexpr auto kItself = [] {
  std::array<bool, 256> itself{};
  for (int byte = 0x20; byte < 0x7F; ++byte) itself[static_cast<std::size_t>(byte)] = Escape(static_cast<unsigned char>(byte)).empty();
  return itself;
}();

// What printf's "%.*Lg" writes, computed exactly in integers where they suffice (next).
__extension__ typedef unsigned __int128 Wide;

constexpr int kMostDigits = 19;  // 10^19 < 2^64: every rounded significand fits 64 bits
constexpr auto kPowersOfTen = [] {
  std::array<std::uint64_t, kMostDigits + 1> powers{};
  powers[0] = 1;
  for (std::size_t k = 1; k < powers.size(); ++k) powers[k] = powers[k - 1] * 10;
  return powers;
}();

// x * 2^by, where that stays below 2^127 (so that twice a remainder below it still fits).
bool Shifted(Wide& x, int by) {
  if (by == 0) return true;
  if (by >= 127 || (x >> (127 - by)) != 0) return false;
  x <<= by;
  return true;
}

// "%.{digits}Lg" of a finite non-zero value, written at `text` (room for 32 bytes), by exact
// integer arithmetic: the value is m * 2^e, m its 64-bit significand (the 80-bit format's
// own, taken from its bits: a conversion to an integer costs the x87 two changes of its
// control word), so m * 2^e * 10^k is a quotient of two integers that fit 128 bits for
// every value and precision a drawing shows. Rounded to nearest, ties to even, as glibc's
// printf rounds in the default rounding mode, and laid out as the C standard's %g: style e
// where the rounded value's exponent X is below -4 or at least `digits`, else style f with
// digits - 1 - X decimals; trailing zeros of the fraction go, and the point with them.
// False where the integers would not suffice, or where a wider long double holds a value no
// 80-bit one is: printf is asked then.
bool ExactShortText(long double value, int digits, char* text) {
  if (digits < 1 || digits > kMostDigits || value == 0 || !std::isfinite(value)) return false;
  const checklib::Extended extended = checklib::ExtendedNearest(value);
  if (checklib::ToLongDouble(extended) != value) return false;
  const std::uint64_t m = checklib::SignificandOf(extended);
  const int biased = checklib::SignExponentOf(extended) & 0x7FFF;
  const int e = std::max(biased, 1) - 16383 - 63;  // a denormal's unit is that of exponent 1
  const int bits = static_cast<int>(std::bit_width(m)) + e;  // 2^(bits - 1) <= |value| < 2^bits

  // 10^X <= |value| < 10^(X + 1): guessed as (bits - 1) log10 2 (78913 / 2^18 is within
  // 10^-6 of it), then corrected until the integer part of |value| * 10^(digits - 1 - X) has
  // `digits` digits.
  int exponent = (bits - 1) * 78913 >> 18;
  std::uint64_t rounded = 0;
  for (int tries = 0;; ++tries) {
    const int k = digits - 1 - exponent;
    if (tries == 3 || k > kMostDigits || -k > kMostDigits) return false;
    Wide numerator = m, denominator = 1;
    if (k >= 0) numerator *= kPowersOfTen[static_cast<std::size_t>(k)];
    else denominator = kPowersOfTen[static_cast<std::size_t>(-k)];
    if (!(e >= 0 ? Shifted(numerator, e) : Shifted(denominator, -e))) return false;
    const Wide whole = numerator / denominator, rest = numerator % denominator;
    if (whole < kPowersOfTen[static_cast<std::size_t>(digits - 1)]) {
      --exponent;
      continue;
    }
    if (whole >= kPowersOfTen[static_cast<std::size_t>(digits)]) {
      ++exponent;
      continue;
    }
    rounded = static_cast<std::uint64_t>(whole);
    const Wide other = denominator - rest;  // rest * 2 against the denominator, without overflow
    if (rest > other || (rest == other && rounded % 2 == 1)) ++rounded;
    break;
  }
  if (rounded == kPowersOfTen[static_cast<std::size_t>(digits)]) {  // 9.99...5 and up: one digit more
    rounded = kPowersOfTen[static_cast<std::size_t>(digits - 1)];
    ++exponent;
  }

  char significant[kMostDigits];
  for (int place = digits - 1; place >= 0; --place, rounded /= 10) significant[place] = static_cast<char>('0' + rounded % 10);
  int kept = digits;  // without the trailing zeros
  while (kept > 1 && significant[kept - 1] == '0') --kept;

  char* at = text;
  if (std::signbit(value)) *at++ = '-';
  const auto put = [&at](const char* from, int count) {
    std::memcpy(at, from, static_cast<std::size_t>(count));
    at += count;
  };
  if (exponent < -4 || exponent >= digits) {
    *at++ = significant[0];
    if (kept > 1) {
      *at++ = '.';
      put(significant + 1, kept - 1);
    }
    *at++ = 'e';
    *at++ = exponent < 0 ? '-' : '+';
    char reversed[5];  // at least two digits, at most the four of 1e-4951
    int count = 0;
    for (int rest = std::abs(exponent); rest != 0 || count < 2; rest /= 10) reversed[count++] = static_cast<char>('0' + rest % 10);
    while (count > 0) *at++ = reversed[--count];
  } else if (exponent >= 0) {
    put(significant, exponent + 1);
    if (kept > exponent + 1) {
      *at++ = '.';
      put(significant + exponent + 1, kept - exponent - 1);
    }
  } else {
    put("0.0000", 1 - exponent);  // "0." and the zeros before the first digit
    put(significant, kept);
  }
  *at = '\0';
  return true;
}

}  // namespace

char* WriteCp866AsXml(char* at, std::string_view cp866) {
  // Runs of bytes that are themselves are copied whole: a drawing's texts are mostly ASCII.
  const char* const end = cp866.data() + cp866.size();
  for (const char* from = cp866.data(); from != end;) {
    const char* run = from;
    while (run != end && kItself[static_cast<unsigned char>(*run)]) ++run;
    at = Put(at, {from, static_cast<std::size_t>(run - from)});
    if (run == end) break;
    const auto byte = static_cast<unsigned char>(*run);
    const std::string_view escape = Escape(byte);
    if (!escape.empty()) {
      at = Put(at, escape);
    } else {
      at += platform::EncodeUtf8(platform::Glyph(byte, platform::GlyphProfile::Xml), at);
    }
    from = run + 1;
  }
  return at;
}

void AppendCp866AsXml(std::string& out, std::string_view cp866) {
  const std::size_t start = out.size();
  out.resize(start + kXmlBytesPerByte * cp866.size());
  out.resize(static_cast<std::size_t>(WriteCp866AsXml(out.data() + start, cp866) - out.data()));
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
  if (!ExactShortText(value, digits, text)) std::snprintf(text, sizeof text, "%.*Lg", digits, value);
  return text;
}

}  // namespace picture
