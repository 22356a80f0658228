#include "tests/support/library_reset.h"

#include <cstring>

#include "checklib/check_stream.h"
#include "checklib/command_line_setup.h"
#include "library/text_file.h"

namespace testing_support {

void ResetLibraryState() {
  for (checklib::CheckStream* stream : {&checklib::inputFile, &checklib::outputFile, &checklib::answerFile}) {
    // A run that ended in a checker failure leaves its streams open, as the end of the
    // process would release them.
    platform::FileReader& reader = checklib::TextFileOf(*stream);
    if (reader.open) platform::CloseReader(reader);
    std::memset(static_cast<void*>(stream), 0, sizeof *stream);
  }
  checklib::resultFileName.Clear();
  checklib::resultFilePath = "";
  checklib::programName.Clear();
}

}  // namespace testing_support
