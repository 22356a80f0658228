#include "checklib/strict_reader.h"

#include <limits>

#include "checklib/extended_text.h"
#include "checklib/text.h"
#include "checklib/verdict_codes.h"
#include "library/internal/messages.h"
#include "platform/file_reader.h"
#include "platform/process_exit.h"

namespace checklib {
namespace {

namespace m = messages;

// Numbers longer than this are not numbers of any jury file and are shown cut.
constexpr std::size_t kTokenLimit = 40;

// The end is not a byte; it stops every expectation.
constexpr int kAtEnd = -1;

platform::FileReader reader;
const StrictReporter* reporter = nullptr;
std::int32_t line = 1;

// Which of the reporter's ends a read takes.
enum class Ending { Fault, JudgeFault };

[[noreturn]] void EndWith(std::int32_t at, const Text& body, Ending ending);

// The reporter ends the run; one that returns (or none) ends it unseen.
[[noreturn]] void Unreported() { platform::EndProcess(VerdictCheckerError); }

int Peek() {
  switch (platform::PeekNext(reader)) {
    case platform::NextByte::Available:
      return reader.buffer[reader.position];
    case platform::NextByte::End:
      return kAtEnd;
    case platform::NextByte::Failure:
      break;
  }
  EndWith(line, Join(m::kStrictExpected.English(), m::kStrictUnreadable.English(), m::kStrictFound.English(),
                     m::kStrictReadFailure.English()),
          Ending::JudgeFault);
}

void Take() {
  if (platform::TakeByte(reader) == '\n') ++line;
}

// What stands where something else was expected, as a reader of the file would name it.
Text Found(int next) {
  struct Named {
    int byte;
    std::string_view name;
  };
  static constexpr Named kNamed[] = {{' ', m::kStrictSpaceFound.English()},
                                     {'\n', m::kStrictLineFeedFound.English()},
                                     {'\r', m::kStrictCarriageReturnFound.English()},
                                     {'\t', m::kStrictTabFound.English()},
                                     {kAtEnd, m::kStrictEndOfFile.English()}};
  for (const Named& named : kNamed) {
    if (named.byte == next) return Text(named.name);
  }
  if (next > ' ' && next < 127) return Join("'", static_cast<char>(next), "'");
  return Join(m::kStrictByte.English(), DecimalText(next));
}

[[noreturn]] void EndWith(std::int32_t at, const Text& body, Ending ending) {
  const Text message = Join(m::kStrictLine.English(), DecimalText(at), body);
  if (reporter != nullptr) {
    void (*const end)(std::string_view) = ending == Ending::Fault ? reporter->fault : reporter->judgeFault;
    if (end != nullptr) end(message.View());
  }
  Unreported();
}

[[noreturn]] void Fault(std::int32_t at, const Text& expected, const Text& found) {
  EndWith(at, Join(m::kStrictExpected.English(), expected, m::kStrictFound.English(), found), Ending::Fault);
}

void Expect(int byte, std::string_view expected) {
  const int next = Peek();
  if (next != byte) Fault(line, Text(expected), Found(next));
  Take();
}

// The run of printable bytes at the reader, the first kTokenLimit of them kept; `cut` tells
// whether more followed.
Text TakeToken(bool& cut) {
  Text token;
  cut = false;
  for (int next = Peek(); next > ' ' && next < 127; next = Peek()) {
    if (token.Size() < kTokenLimit) {
      token.Append(static_cast<char>(next));
    } else {
      cut = true;
    }
    Take();
  }
  return token;
}

// Length of an integer part written as the reader wants it (optional minus, "0" or digits
// without a leading zero; "-0" only where a fraction follows, as in "-0.5") at the front of
// `text`; 0 when there is none.
std::size_t IntegerPartLength(std::string_view text) {
  std::size_t at = text.starts_with('-') ? 1 : 0;
  const std::size_t first = at;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
  const std::size_t digits = at - first;
  if (digits == 0) return 0;
  if (digits > 1 && text[first] == '0') return 0;
  if (first == 1 && digits == 1 && text[first] == '0' && at == text.size()) return 0;
  return at;
}

}  // namespace

void StrictOpenStandardInput(const StrictReporter& strictReporter) {
  reporter = &strictReporter;
  line = 1;
  if (!platform::OpenStandardInputReader(reader)) {
    EndWith(1, Join(m::kStrictExpected.English(), m::kStrictUnreadable.English(), m::kStrictFound.English(),
                    m::kStrictReadFailure.English()),
            Ending::JudgeFault);
  }
}

void StrictValid() {
  if (reporter != nullptr && reporter->valid != nullptr) reporter->valid();
  Unreported();
}

std::int32_t StrictLine() { return line; }

void StrictSpace() { Expect(' ', m::kStrictSpace.English()); }
void StrictEndOfLine() { Expect('\n', m::kStrictEndOfLine.English()); }

void StrictEndOfFile() {
  const int next = Peek();
  if (next != kAtEnd) Fault(line, Text(m::kStrictEndOfFile.English()), Found(next));
}

std::int64_t StrictInteger(std::int64_t low, std::int64_t high, const char* name) {
  const Text expected =
      Join(m::kStrictInteger.English(), name, m::kStrictFrom.English(), DecimalText(low), m::kStrictTo.English(), DecimalText(high));
  const std::int32_t at = line;
  const int next = Peek();
  bool cut = false;
  const Text token = TakeToken(cut);
  if (token.Empty()) Fault(at, expected, Found(next));
  const std::string_view text = token.View();
  if (cut || IntegerPartLength(text) != text.size()) Fault(at, expected, Join("'", token, "'"));
  // Built on the negative side, where every int64 fits; a value beyond the 64-bit integers is
  // no number of any range, shown quoted like other malformed text.
  const bool negative = text.starts_with('-');
  constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
  std::int64_t value = 0;
  for (char digit : text.substr(negative ? 1 : 0)) {
    const int units = digit - '0';
    if (value < (kLowest + units) / 10) Fault(at, expected, Join("'", token, "'"));
    value = value * 10 - units;
  }
  if (!negative) {
    if (value == kLowest) Fault(at, expected, Join("'", token, "'"));
    value = -value;
  }
  if (value < low || value > high) Fault(at, expected, token);
  return value;
}

Extended StrictReal(const char* low, const char* high, int maxDecimals, const char* name) {
  const Text expected = Join(m::kStrictReal.English(), name, m::kStrictFrom.English(), low, m::kStrictTo.English(), high,
                             m::kStrictDecimals.English(), DecimalText(maxDecimals));
  const std::int32_t at = line;
  const int next = Peek();
  bool cut = false;
  const Text token = TakeToken(cut);
  if (token.Empty()) Fault(at, expected, Found(next));
  const std::string_view text = token.View();
  const std::size_t whole = IntegerPartLength(text);
  bool wellFormed = whole > 0 && !cut;
  if (wellFormed && whole < text.size()) {
    const std::string_view fraction = text.substr(whole);
    wellFormed = fraction.size() >= 2 && fraction.size() <= static_cast<std::size_t>(maxDecimals) + 1 &&
                 fraction[0] == '.' && fraction.substr(1).find_first_not_of("0123456789") == std::string_view::npos;
  }
  if (!wellFormed) Fault(at, expected, Join("'", token, "'"));
  char terminated[kTokenLimit + 1] = {};
  text.copy(terminated, text.size());
  const Extended value = ExtendedFromDecimal(terminated);
  if (value < ExtendedFromDecimal(low) || ExtendedFromDecimal(high) < value) Fault(at, expected, token);
  return value;
}

void StrictFault(std::int32_t at, const char* what) { EndWith(at, Join(": ", what), Ending::Fault); }

}  // namespace checklib
