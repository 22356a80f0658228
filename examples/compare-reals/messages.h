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

// Each `{}` is filled in turn (checklib/fill.h): the number's position, then the values.
CHECKLIB_TEXT(kDiffers, Say(
    u8"Число {}: ожидалось {}, найдено {}",
    "Number {}: expected {}, found {}"));
CHECKLIB_TEXT(kOutputEnds, Say(
    u8"Число {}: ожидалось {}, найден конец файла",
    "Number {}: expected {}, found the end of the file"));
CHECKLIB_TEXT(kOutputGoesOn, Say(
    u8"Число {}: ожидался конец файла, найдено {}",
    "Number {}: expected the end of the file, found {}"));

// Without the jury's answer nothing can be compared: " (<file name>)" follows.
CHECKLIB_TEXT(kMissingAnswerFile, Say(
    u8"Отсутствует файл ответа",
    "Missing answer file"));

CHECKLIB_TEXT_LIST_END(kAll);

}  // namespace compare_reals::messages
