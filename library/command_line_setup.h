#pragma once
// Start of the checking library: the argument count, the result file name, and the three
// streams opened in order (input, output, answer). A wrong argument count ends the run as
// a checker failure whose comment is the usage text; a missing output file ends it as a
// presentation error.
#include "library/text.h"

namespace checklib {

// Argument 4, or empty: empty means no result file. `resultFileName` is the first 255
// bytes, for messages; `resultFilePath` is the whole argument, to create the file.
extern Text resultFileName;
extern const char* resultFilePath;

// The program's file name behind its last backslash, for the usage text.
extern Text programName;

void InitCheckLibrary();

}  // namespace checklib
