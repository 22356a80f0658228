// The number readers on arbitrary token bytes, through a real stream on the output file.
// Properties: a read either returns (the run then ends as a wrong answer, the harness's
// marker) or ends the run as a presentation error; a returned number equals the pure
// conversion of the token the stream gave; an accepted integer reads back from its decimal
// text; an accepted real is finite, and for plain decimal tokens within 1e-16 relative of
// strtold's correctly rounded value.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "checklib/check_stream.h"
#include "checklib/extended.h"
#include "checklib/finish.h"
#include "checklib/numbers.h"
#include "fuzz/run_harness.h"
#include "library/internal/number_syntax.h"

namespace {

// The number the run read, kept for the checks after the run has ended.
std::int32_t readInteger;
checklib::Extended readReal;

void CheckInteger(std::int32_t value) {
  const std::string decimal = std::to_string(value);
  std::int32_t again;
  if (!checklib::ParseInt32(decimal, again) || again != value) std::abort();
}

bool PlainDecimal(const std::string& token) {
  for (const char c : token)
    if (!(c >= '0' && c <= '9') && c != '.' && c != '-' && c != '+' && c != 'e' && c != 'E') return false;
  return true;
}

void CheckReal(const std::string& token, checklib::Extended read) {
  const long double value = checklib::ToLongDouble(read);
  if (std::isnan(value) || std::isinf(value)) std::abort();
  if (!PlainDecimal(token) || value == 0 || !std::isnormal(value)) return;
  const long double reference = std::strtold(token.c_str(), nullptr);
  if (std::fabs(value - reference) > std::fabs(reference) * 1e-16L) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool real = data[0] & 1;
  const std::string output = fuzzing::WorkFolder() + "/output";
  fuzzing::WriteFile(output, data + 1, size - 1);
  const std::string token(reinterpret_cast<const char*>(data + 1), size - 1);
  const int code = fuzzing::RunCheck({"checker", output, output, output}, [&] {
    checklib::OpenStream(checklib::outputFile, output.c_str(), checklib::RoleOutput);
    if (real)
      readReal = checklib::ReadExtended(checklib::outputFile);
    else
      readInteger = checklib::ReadInt32(checklib::outputFile);
    checklib::Finish(checklib::VerdictWrongAnswer, checklib::Text());
  });
  if (code != checklib::VerdictWrongAnswer && code != checklib::VerdictPresentationError) std::abort();
  if (code != checklib::VerdictWrongAnswer) return 0;
  // The token the reader took: the first blank-separated run, up to a byte 26.
  std::size_t begin = token.find_first_not_of(" \t\r\n");
  std::string taken = token.substr(begin, token.find_first_of(" \t\r\n", begin) - begin);
  taken = taken.substr(0, taken.find('\x1a'));
  if (real) {
    checklib::Extended direct;
    if (!checklib::ParseExtended(taken, direct) || checklib::SignExponentOf(direct) != checklib::SignExponentOf(readReal) ||
        checklib::SignificandOf(direct) != checklib::SignificandOf(readReal))
      std::abort();
    CheckReal(taken, readReal);
  } else {
    std::int32_t direct;
    if (!checklib::ParseInt32(taken, direct) || direct != readInteger) std::abort();
    CheckInteger(readInteger);
  }
  return 0;
}
