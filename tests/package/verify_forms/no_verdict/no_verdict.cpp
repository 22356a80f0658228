// A verification that forgets the verdict where the output is empty: that path reaches the
// routine's end.
#include <checklib/checklib.h>

namespace setter {

void Verify() {
  if (!checklib::OnlyBlanksLeft(checklib::outputFile)) checklib::Finish(checklib::VerdictOk, checklib::Text());
}

}  // namespace setter
