// The checker of "Average": the contestant's one number against the average of the test's
// numbers, which it computes from the input file. Ends the run through Finish on every path:
//   accepted      within compare-reals' tolerance of the average, even a little past the
//                 least or the greatest number, or past 1e9;
//   wrong answer  a number off the average, named so when it lies outside the numbers; a
//                 number beyond what any answer within the tolerance can be (the library's
//                 named read);
//   presentation  no number, a malformed one, or anything but blanks behind it;
//   failure       an input that breaks the statement's promises, in the library's words
//                 naming the file: the jury's fault, never the contestant's.
// The answer file is not read. Nothing here allocates: the numbers go into an array in
// static storage.
#include <cstdint>
#include <span>
#include <string_view>

#include <checklib/checklib.h>

#include "../../verify_answer.h"
#include "messages.h"

namespace average {
namespace {

using checklib::Extended;
using checklib::Fill;
using checklib::VerdictWrongAnswer;

// The statement's promises: 1 <= n <= 1000, |a| <= 1e9.
constexpr std::int32_t kMostNumbers = 1000;
constexpr std::string_view kLeast = "-1e9";
constexpr std::string_view kGreatest = "1e9";
// The average of such numbers lies within 1e9 too, and an answer within the tolerance of it
// up to 1e-6 of 1e9 further.
constexpr std::string_view kLeastAnswer = "-1000001000";
constexpr std::string_view kGreatestAnswer = "1000001000";

Extended numbers[kMostNumbers];

}  // namespace

void Verify() {
  const std::int32_t n = checklib::ReadInt32(checklib::inputFile, "n", 1, kMostNumbers);
  const std::span<Extended> a(numbers, static_cast<std::size_t>(n));
  checklib::ReadSequence(checklib::inputFile, "a", a, kLeast, kGreatest);

  // Each sum rounded to 80 bits on its own: the average of 1000 numbers of up to 1e9 is then
  // off by less than 1e-7, inside the tolerance even where they cancel (a sum in double is
  // not: the cases thousand-cancelling-*).
  Extended sum = checklib::ExtendedFromInt32(0);
  Extended least = a[0];
  Extended greatest = a[0];
  for (const Extended value : a) {
    sum = sum + value;
    if (value < least) least = value;
    if (greatest < value) greatest = value;
  }
  const Extended average = sum / checklib::ExtendedFromInt32(n);

  const Extended found = checklib::ReadExtended(checklib::outputFile, messages::kTheAverage, kLeastAnswer, kGreatestAnswer);
  if (compare_reals::WithinTolerance(found, average)) checklib::Finish(checklib::VerdictOk, checklib::Text());
  if (found < least || greatest < found)
    checklib::Finish(VerdictWrongAnswer, Fill(messages::kOutsideTheNumbers, found, least, greatest));
  checklib::Finish(VerdictWrongAnswer, Fill(messages::kNotTheAverage, average, found));
}

}  // namespace average
