#pragma once
// The one writer of SVG and HTML markup, shared by the drawing and the report: elements with
// their attributes, text content and numbers. Every value and every text is given as code
// page 866 (the picture's own texts and the checker's alike; ASCII is both) and escaped here,
// as it is written (xml_text.h), so that no text carries markup of its own. A number and a
// list of points are given as such and written as Number writes them, into the markup itself:
// no text is made for them, and none is needed, as a number holds no character to escape.
// Each element is written whole into room made once for it; the markup grows only where a
// document outgrows the room reserved for it.
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "picture/screen_point.h"

namespace picture {

// A coordinate or size with two decimals, as SVG takes it.
std::string Number(double value);

// A name and its value: a text (code page 866), a number (as Number writes it) or a list of
// points, each "x,y " (as Number writes both), as a polygon takes them.
struct Attribute {
  Attribute(std::string_view name, std::string_view text) : name(name), text(text) {}
  Attribute(std::string_view name, double number) : name(name), kind(Kind::Number), number(number) {}
  Attribute(std::string_view name, std::span<const ScreenPoint> points) : name(name), kind(Kind::Points), points(points) {}

  enum class Kind : unsigned char { Text, Number, Points };
  std::string_view name;
  Kind kind = Kind::Text;
  std::string_view text;
  double number = 0;
  std::span<const ScreenPoint> points;
};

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
  // The same, put in at `at` (a Size() taken earlier): a head that names what only the
  // markup after it decides.
  void Insert(std::size_t at, std::string_view markup) { out_.insert(at, markup); }

  // Room for `bytes` more without growing: a text that grows is copied whole into new memory
  // each time, and each of its pages is a page fault the first time it is written.
  void Reserve(std::size_t bytes) { out_.reserve(out_.size() + bytes); }
  [[nodiscard]] std::size_t Size() const { return out_.size(); }
  [[nodiscard]] const std::string& Text() const { return out_; }
  [[nodiscard]] std::string Take() { return std::move(out_); }

 private:
  // Room for at most `bytes` more at the end, where the writing starts; End(at) then ends the
  // markup where the writing ended.
  char* Extend(std::size_t bytes);
  void End(const char* at) { out_.resize(static_cast<std::size_t>(at - out_.data())); }
  static std::size_t StartTagRoom(std::string_view name, std::initializer_list<Attribute> attributes);
  static char* StartTag(char* at, std::string_view name, std::initializer_list<Attribute> attributes);
  std::string out_;
};

}  // namespace picture
