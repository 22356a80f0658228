#include "picture/markup.h"

#include <cmath>

#include "picture/xml_text.h"

namespace picture {

std::string Number(double value) {
  // Two decimals by integer arithmetic: far cheaper than a formatted print, the same digits
  // for every value a drawing holds (its coordinates stay within a few thousand).
  if (!std::isfinite(value) || std::fabs(value) >= 1e15) return RealText(value, 17);
  const long long hundredths = std::llround(std::fabs(value) * 100);
  char digits[24];  // written from the end
  char* first = digits + sizeof digits;
  long long rest = hundredths;
  for (int place = 0; place < 3 || rest != 0; ++place, rest /= 10) {
    if (place == 2) *--first = '.';
    *--first = static_cast<char>('0' + rest % 10);
  }
  if (value < 0 && hundredths != 0) *--first = '-';
  return {first, digits + sizeof digits};
}

void Markup::StartTag(std::string_view name, std::initializer_list<Attribute> attributes) {
  out_ += '<';
  out_ += name;
  for (const Attribute& attribute : attributes) {
    out_ += ' ';
    out_ += attribute.name;
    out_ += "=\"";
    AppendCp866AsXml(out_, attribute.value);
    out_ += '"';
  }
}

void Markup::Open(std::string_view name, std::initializer_list<Attribute> attributes, bool inline_) {
  StartTag(name, attributes);
  out_ += inline_ ? ">" : ">\n";
}

void Markup::Close(std::string_view name) {
  out_ += "</";
  out_ += name;
  out_ += ">\n";
}

void Markup::Empty(std::string_view name, std::initializer_list<Attribute> attributes) {
  StartTag(name, attributes);
  out_ += "/>\n";
}

void Markup::Element(std::string_view name, std::initializer_list<Attribute> attributes, std::string_view text,
                     bool inline_) {
  StartTag(name, attributes);
  out_ += '>';
  AppendCp866AsXml(out_, text);
  out_ += "</";
  out_ += name;
  out_ += inline_ ? ">" : ">\n";
}

}  // namespace picture
