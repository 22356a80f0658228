#pragma once
// The texts of the number comparison, in code page 866.
#include <checklib/cp866.h>

namespace compare_reals::messages {

using checklib::Cp866;

// "Число 3: ожидалось 1.5, найдено 1.6"
// "Число 4: ожидалось 2.5, найден конец файла"
// "Число 6: ожидался конец файла, найдено 2.5"
inline constexpr auto kNumber = Cp866(u8"Число ");
inline constexpr auto kExpected = Cp866(u8": ожидалось ");
inline constexpr auto kEndExpected = Cp866(u8": ожидался конец файла");
inline constexpr auto kFound = Cp866(u8", найдено ");
inline constexpr auto kEndFound = Cp866(u8", найден конец файла");

// Without the jury's answer nothing can be compared: " (<file name>)" follows.
inline constexpr auto kMissingAnswerFile = Cp866(u8"Отсутствует файл ответа");

inline constexpr checklib::MessageEntry kAll[] = {
    Entry(kNumber), Entry(kExpected), Entry(kEndExpected), Entry(kFound), Entry(kEndFound), Entry(kMissingAnswerFile),
};

}  // namespace compare_reals::messages
