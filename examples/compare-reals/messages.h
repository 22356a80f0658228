#pragma once
// The texts of the number comparison, each in Russian (code page 866) and English, each listed
// in kAll by its declaration (checklib/message_list.h).
#include <checklib/cp866.h>
#include <checklib/language.h>
#include <checklib/message_list.h>

namespace compare_reals::messages {

CHECKLIB_TEXT_LIST_BEGIN;

using checklib::Cp866;
using checklib::Say;

// "Число 3: ожидалось 1.5, найдено 1.6"
// "Число 4: ожидалось 2.5, найден конец файла"
// "Число 6: ожидался конец файла, найдено 2.5"
CHECKLIB_TEXT(kNumber, Say(
    u8"Число ",
    "Number "));
CHECKLIB_TEXT(kExpected, Say(
    u8": ожидалось ",
    ": expected "));
CHECKLIB_TEXT(kEndExpected, Say(
    u8": ожидался конец файла",
    ": expected the end of the file"));
CHECKLIB_TEXT(kFound, Say(
    u8", найдено ",
    ", found "));
CHECKLIB_TEXT(kEndFound, Say(
    u8", найден конец файла",
    ", found the end of the file"));

// Without the jury's answer nothing can be compared: " (<file name>)" follows.
CHECKLIB_TEXT(kMissingAnswerFile, Say(
    u8"Отсутствует файл ответа",
    "Missing answer file"));

CHECKLIB_TEXT_LIST_END(kAll);

}  // namespace compare_reals::messages
