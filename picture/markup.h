#pragma once
// The one writer of SVG and HTML markup, shared by the drawing and the report: elements with
// their attributes, text content and numbers. Every value and every text is given as code
// page 866 (the picture's own texts and the checker's alike; ASCII is both) and escaped here,
// as it is written (xml_text.h), so that no text carries markup of its own.
#include <initializer_list>
#include <string>
#include <string_view>

namespace picture {

struct Attribute {
  std::string_view name;
  std::string_view value;  // code page 866
};

// A coordinate or size with two decimals, as SVG takes it.
std::string Number(double value);

class Markup {
 public:
  // <name a="v" ...>, then a line end unless `inline_`.
  void Open(std::string_view name, std::initializer_list<Attribute> attributes = {}, bool inline_ = false);
  // </name> and a line end.
  void Close(std::string_view name);
  // <name a="v" .../> and a line end.
  void Empty(std::string_view name, std::initializer_list<Attribute> attributes);
  // <name a="v" ...>text</name>, then a line end unless `inline_`.
  void Element(std::string_view name, std::initializer_list<Attribute> attributes, std::string_view text,
               bool inline_ = false);
  // Markup of the program's own, written as it is (a style sheet, a nested element).
  void Raw(std::string_view markup) { out_ += markup; }

  [[nodiscard]] const std::string& Text() const { return out_; }
  [[nodiscard]] std::string Take() { return std::move(out_); }

 private:
  void StartTag(std::string_view name, std::initializer_list<Attribute> attributes);
  std::string out_;
};

}  // namespace picture
