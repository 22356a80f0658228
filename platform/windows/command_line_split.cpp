/*
 * Cuts the line in one pass, writing the arguments back to back into one storage and recording
 * each start before its text. Storage running out is only noted on the way and becomes -1 at the
 * end, while a full argument array stops the split at once.
 */
#include "platform/windows/command_line_split.h"

namespace platform {
namespace {

constexpr bool IsBlank(wchar_t unit) { return unit == L' ' || unit == L'\t'; }

class Output {
 public:
  Output(wchar_t* storage, std::size_t units) : next_(storage), end_(storage + units) {}
  wchar_t* Position() const { return next_; }
  void Put(wchar_t unit, std::size_t count = 1) {
    for (; count > 0; --count) {
      if (next_ == end_) {
        overflow_ = true;
        return;
      }
      *next_++ = unit;
    }
  }
  bool Overflowed() const { return overflow_; }

 private:
  wchar_t* next_;
  wchar_t* end_;
  bool overflow_ = false;
};

const wchar_t* TakeProgramName(const wchar_t* line, Output& out) {
  bool quoted = false;
  for (; *line != 0 && (quoted || !IsBlank(*line)); ++line) {
    if (*line == L'"')
      quoted = !quoted;
    else
      out.Put(*line);
  }
  return line;
}

const wchar_t* TakeArgument(const wchar_t* line, Output& out) {
  bool quoted = false;
  for (;;) {
    std::size_t backslashes = 0;
    while (*line == L'\\') ++backslashes, ++line;
    if (*line == L'"') {
      // Three backslashes and a quote give one backslash here, and the odd one left makes the
      // quote literal.
      out.Put(L'\\', backslashes / 2);
      if (backslashes % 2 == 1) {
        out.Put(L'"');
      } else if (quoted && line[1] == L'"') {
        // Quoting stays on after the pair: "a""b c" is the single argument a"b c.
        out.Put(L'"');
        ++line;
      } else {
        quoted = !quoted;
      }
      ++line;
      continue;
    }
    out.Put(L'\\', backslashes);
    if (*line == 0 || (!quoted && IsBlank(*line))) return line;
    out.Put(*line++);
  }
}

}  // namespace

int SplitCommandLine(const wchar_t* line, wchar_t* storage, std::size_t storageUnits, const wchar_t** arguments,
                     int most) {
  Output out(storage, storageUnits);
  int count = 0;
  bool program = true;
  // The program name is taken even from an empty line, which gives one empty argument.
  while (*line != 0 || program) {
    if (count == most) return -1;
    arguments[count++] = out.Position();
    line = program ? TakeProgramName(line, out) : TakeArgument(line, out);
    out.Put(0);
    program = false;
    while (IsBlank(*line)) ++line;
  }
  return out.Overflowed() ? -1 : count;
}

}  // namespace platform
