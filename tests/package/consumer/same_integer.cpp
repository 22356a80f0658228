// Accepts an output that holds the answer file's integer.
#include <checklib/checklib.h>

namespace {

// As a constexpr value, the text is converted from UTF-8 while compiling.
constexpr auto kDiffers = checklib::Cp866(u8"Ожидалось другое число");

// Finish ends the run, so the accepting call is reached only when the integers are equal.
[[noreturn]] void VerifySameInteger() {
  const std::int32_t expected = checklib::ReadInt32(checklib::answerFile);
  const std::int32_t found = checklib::ReadInt32(checklib::outputFile);
  if (found != expected) checklib::Finish(checklib::VerdictWrongAnswer, checklib::Text(kDiffers));
  checklib::Finish(checklib::VerdictOk, checklib::Text());
}

}  // namespace

int main(int argc, char** argv) { checklib::RunChecker(argc, argv, VerifySameInteger); }
