#pragma once
// The texts of the number comparison, each in Russian (code page 866) and English.
#include <checklib/cp866.h>
#include <checklib/language.h>

namespace compare_reals::messages {

using checklib::Cp866;
using checklib::Say;

// "Число 3: ожидалось 1.5, найдено 1.6"
// "Число 4: ожидалось 2.5, найден конец файла"
// "Число 6: ожидался конец файла, найдено 2.5"
inline constexpr auto kNumber = Say(
    u8"Число ",
    "Number ");
inline constexpr auto kExpected = Say(
    u8": ожидалось ",
    ": expected ");
inline constexpr auto kEndExpected = Say(
    u8": ожидался конец файла",
    ": expected the end of the file");
inline constexpr auto kFound = Say(
    u8", найдено ",
    ", found ");
inline constexpr auto kEndFound = Say(
    u8", найден конец файла",
    ", found the end of the file");

// Without the jury's answer nothing can be compared: " (<file name>)" follows.
inline constexpr auto kMissingAnswerFile = Say(
    u8"Отсутствует файл ответа",
    "Missing answer file");

inline constexpr checklib::MessageEntry kAll[] = {
    Entry(kNumber), Entry(kExpected), Entry(kEndExpected), Entry(kFound), Entry(kEndFound), Entry(kMissingAnswerFile),
};

}  // namespace compare_reals::messages
