#pragma once
// The texts of a fault's magnified inset (picture/inset.h), each in Russian (code page 866)
// and English, each declared through CHECKLIB_TEXT and so listed in kAll
// (checklib/message_list.h), where the encoding checks walk it. `{}` stands for a value
// filled in where the text is shown (picture/words.h).
#include <checklib/cp866.h>
#include <checklib/language.h>
#include <checklib/message_list.h>

namespace picture::messages::inset {

using checklib::Say;

CHECKLIB_TEXT_LIST_BEGIN;
// The caption above the inset, on two lines: "The square, magnified / 5000 times".
CHECKLIB_TEXT(kTheSquare, Say(u8"Квадрат, увеличенный", "The square, magnified"));
CHECKLIB_TEXT(kTimes, Say(u8"в {} раз", "{} times"));
CHECKLIB_TEXT_LIST_END(kAll);

}  // namespace picture::messages::inset
