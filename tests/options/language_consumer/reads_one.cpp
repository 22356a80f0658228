#include <checklib/checklib.h>

namespace consumer {

// An empty output file gives the library's own message, in the run's language.
void ReadOne() {
  checklib::ReadInt32(checklib::outputFile);
  checklib::Finish(checklib::VerdictOk, checklib::Text());
}

}  // namespace consumer
