/*
 * Rejects from a nested namespace, with a message naming which function ran.
 */
#include <checklib/checklib.h>

namespace setter::cuts {

void Verify() { checklib::Finish(checklib::VerdictWrongAnswer, "setter::cuts::Verify"); }
void VerifyForKattis() { checklib::Finish(checklib::VerdictWrongAnswer, "setter::cuts::VerifyForKattis"); }

}  // namespace setter::cuts
