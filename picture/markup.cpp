#include "picture/markup.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "picture/xml_text.h"

namespace picture {
namespace {

// The longest a number is written: "-1.7976931348623157e+308", and a little more.
constexpr std::size_t kNumberRoom = 32;

// "00" to "99".
constexpr auto kTwoDigits = [] {
  std::array<char, 200> digits{};
  for (std::size_t n = 0; n < 100; ++n) {
    digits[2 * n] = static_cast<char>('0' + n / 10);
    digits[2 * n + 1] = static_cast<char>('0' + n % 10);
  }
  return digits;
}();

// Two decimals by integer arithmetic, far cheaper than a formatted print: |value| * 100
// rounded half away from zero, as llround rounds it, below 10^15 (larger values, and those
// that are no number, as RealText writes them). Below 2^52 the part after the point,
// x - trunc(x), is exact (Sterbenz), and from there x is a whole number.
char* PutNumber(char* at, double value) {
  if (!std::isfinite(value) || std::fabs(value) >= 1e15) return Put(at, RealText(value, 17));
  const double scaled = std::fabs(value) * 100;
  auto hundredths = static_cast<std::uint64_t>(scaled);
  if (scaled - static_cast<double>(hundredths) >= 0.5) ++hundredths;
  if (value < 0 && hundredths != 0) *at++ = '-';
  const std::uint64_t whole = hundredths / 100;
  at = std::to_chars(at, at + 20, whole).ptr;
  *at = '.';
  std::memcpy(at + 1, &kTwoDigits[2 * (hundredths - 100 * whole)], 2);
  return at + 3;
}

std::size_t ValueRoom(const Attribute& attribute) {
  switch (attribute.kind) {
    case Attribute::Kind::Text: return kXmlBytesPerByte * attribute.text.size();
    case Attribute::Kind::Number: return kNumberRoom;
    case Attribute::Kind::Points: return (2 * kNumberRoom + 2) * attribute.points.size();
  }
  return 0;
}

// A number holds no character XML reserves: it is written as it is.
char* PutValue(char* at, const Attribute& attribute) {
  switch (attribute.kind) {
    case Attribute::Kind::Text: return WriteCp866AsXml(at, attribute.text);
    case Attribute::Kind::Number: return PutNumber(at, attribute.number);
    case Attribute::Kind::Points:
      for (const ScreenPoint& p : attribute.points) {
        at = PutNumber(at, p.x);
        *at++ = ',';
        at = PutNumber(at, p.y);
        *at++ = ' ';
      }
      return at;
  }
  return at;
}

}  // namespace

std::string Number(double value) {
  char text[kNumberRoom];
  return {text, static_cast<std::size_t>(PutNumber(text, value) - text)};
}

char* Markup::Extend(std::size_t bytes) {
  const std::size_t start = out_.size();
  out_.resize(start + bytes);
  return out_.data() + start;
}

std::size_t Markup::StartTagRoom(std::string_view name, std::initializer_list<Attribute> attributes) {
  std::size_t room = 1 + name.size();
  for (const Attribute& attribute : attributes) room += 4 + attribute.name.size() + ValueRoom(attribute);
  return room;
}

char* Markup::StartTag(char* at, std::string_view name, std::initializer_list<Attribute> attributes) {
  *at++ = '<';
  at = Put(at, name);
  for (const Attribute& attribute : attributes) {
    *at++ = ' ';
    at = Put(at, attribute.name);
    *at++ = '=';
    *at++ = '"';
    at = PutValue(at, attribute);
    *at++ = '"';
  }
  return at;
}

void Markup::Open(std::string_view name, std::initializer_list<Attribute> attributes, bool inline_) {
  char* at = StartTag(Extend(StartTagRoom(name, attributes) + 2), name, attributes);
  End(Put(at, inline_ ? ">" : ">\n"));
}

void Markup::Close(std::string_view name) {
  char* at = Put(Extend(name.size() + 4), "</");
  End(Put(Put(at, name), ">\n"));
}

void Markup::Empty(std::string_view name, std::initializer_list<Attribute> attributes) {
  char* at = StartTag(Extend(StartTagRoom(name, attributes) + 3), name, attributes);
  End(Put(at, "/>\n"));
}

void Markup::Element(std::string_view name, std::initializer_list<Attribute> attributes, std::string_view text,
                     bool inline_) {
  char* at = Extend(StartTagRoom(name, attributes) + 1 + kXmlBytesPerByte * text.size() + 2 + name.size() + 2);
  at = StartTag(at, name, attributes);
  *at++ = '>';
  at = Put(WriteCp866AsXml(at, text), "</");
  End(Put(Put(at, name), inline_ ? ">" : ">\n"));
}

}  // namespace picture
