// No checker: reads one integer strictly from standard input and exits with it; a fault ends
// as the Kattis format's input validator ends.
#include <checklib/protocols.h>
#include <checklib/strict_reader.h>

int main() {
  checklib::StrictOpenStandardInput(protocols::KattisInputValidator);
  const auto value = checklib::StrictInteger(0, 99, "n");
  checklib::StrictEndOfLine();
  checklib::StrictEndOfFile();
  return static_cast<int>(value);
}
