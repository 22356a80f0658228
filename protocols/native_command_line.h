#pragma once
// The native protocol's command line: three or four arguments (input, output, answer, result
// file), the result file refused where it is one of the jury's files, then the three streams
// opened in order. Ends the run through Finish on a wrong count or a refused result file; a
// missing output file ends it as a presentation error. Allocates nothing.
#include "checklib/text.h"

namespace protocols {

// Takes the command line and opens the streams; the native start (InitCheckLibrary).
void TakeNativeCommandLine();

// Argument 4, or empty: empty means no result file. The shown form (ShownName) is for
// messages; the path is the whole argument, to create the file.
struct NativeResultFile {
  checklib::Text shownName;
  const char* path = "";
};
[[nodiscard]] const NativeResultFile& NativeResultFileNamed();

// Forgets the result file, as at process start (the native reporter's reset).
void ForgetNativeCommandLine();

}  // namespace protocols
