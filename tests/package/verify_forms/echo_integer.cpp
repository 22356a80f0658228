// No checker: reads one integer strictly from standard input and exits with it.
#include <checklib/strict_reader.h>

int main() {
  checklib::StrictOpenStandardInput(43);
  const auto value = checklib::StrictInteger(0, 99, "n");
  checklib::StrictEndOfLine();
  checklib::StrictEndOfFile();
  return static_cast<int>(value);
}
