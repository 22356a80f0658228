#pragma once
// The texts of the average's checker, each in Russian (code page 866) and English, each listed
// in kAll by its declaration (checklib/message_list.h).
#include <checklib/language.h>
#include <checklib/message_list.h>

namespace average::messages {

CHECKLIB_TEXT_LIST_BEGIN;

using checklib::Say;

// The contestant's number, as the library's read names it: "ожидалось среднее от ... до ...".
CHECKLIB_TEXT(kTheAverage, Say(
    u8"среднее",
    "the average"));

// Each `{}` is filled in turn (checklib/fill.h): the values as the checker holds them.
CHECKLIB_TEXT(kNotTheAverage, Say(
    u8"Среднее равно {}, найдено {}",
    "The average is {}, found {}"));
CHECKLIB_TEXT(kOutsideTheNumbers, Say(
    u8"Найдено {}, а среднее лежит между наименьшим числом {} и наибольшим {}",
    "Found {}, but an average lies between the least number, {}, and the greatest, {}"));

CHECKLIB_TEXT_LIST_END(kAll);

}  // namespace average::messages
