/*
 * Rejects without reading, from a Verify in the global namespace.
 */
#include <checklib/checklib.h>

void Verify() { checklib::Finish(checklib::VerdictWrongAnswer, "global Verify"); }
