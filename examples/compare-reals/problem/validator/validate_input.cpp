// The input validator of "Average": standard input is one test, exit 42 when it is exactly
// what the statement promises, 43 with a line naming the fault when it is not. The promises:
// "n" on line 1, 1 <= n <= 1000, no sign and no leading zero; on line 2 n reals, each an
// optional minus, digits and an optional point with digits, |a| <= 1e9, one space apart; a
// line feed after each line and nothing after the last.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void Reject(const char* fault) {
  std::printf("%s\n", fault);
  std::exit(43);
}

std::string ReadLine() {
  std::string line;
  for (int c = std::getchar(); c != '\n'; c = std::getchar()) {
    if (c == EOF) Reject("a line does not end with a line feed");
    line.push_back(static_cast<char>(c));
  }
  return line;
}

bool Digits(const std::string& text, std::size_t from, std::size_t to) {
  if (from >= to) return false;
  for (std::size_t at = from; at < to; ++at)
    if (text[at] < '0' || text[at] > '9') return false;
  return true;
}

// One real of line 2, text[from, to).
void CheckReal(const std::string& text, std::size_t from, std::size_t to) {
  const std::size_t start = from < to && text[from] == '-' ? from + 1 : from;
  const std::size_t point = text.find('.', start);
  const std::size_t whole_end = point < to ? point : to;
  if (!Digits(text, start, whole_end) || (point < to && !Digits(text, point + 1, to)))
    Reject("line 2: expected a real number");
  if (std::abs(std::strtod(text.substr(from, to - from).c_str(), nullptr)) > 1e9) Reject("line 2: |a| > 1e9");
}

}  // namespace

int main() {
  const std::string first = ReadLine();
  if (!Digits(first, 0, first.size()) || first[0] == '0' || first.size() > 4) Reject("line 1: expected n");
  const int n = std::atoi(first.c_str());
  if (n < 1 || n > 1000) Reject("line 1: n out of 1..1000");
  const std::string second = ReadLine();
  std::size_t from = 0;
  for (int i = 0; i < n; ++i) {
    std::size_t to = second.find(' ', from);
    if (to == std::string::npos) to = second.size();
    if (i + 1 < n && to == second.size()) Reject("line 2: fewer than n numbers");
    if (i + 1 == n && to != second.size()) Reject("line 2: more than n numbers");
    CheckReal(second, from, to);
    from = to + 1;
  }
  if (std::getchar() != EOF) Reject("something after line 2");
  return 42;
}
