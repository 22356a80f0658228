// A setter's verification that gives a message as a plain literal: ASCII compiles, a
// Russian literal (UTF-8 bytes) must not.
#include "checklib/checklib.h"

void Verify() {
#ifdef RUSSIAN_LITERAL
  checklib::Finish(checklib::VerdictWrongAnswer, "Неверный ответ");
#else
  checklib::Finish(checklib::VerdictWrongAnswer, "wrong answer");
#endif
}
