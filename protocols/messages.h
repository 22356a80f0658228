#pragma once
// The texts of the judge protocols, in code page 866 like every message of the library.
#include "checklib/cp866.h"

namespace protocols::messages {

// The arguments each judging system passes, behind the program's name in the usage text.
inline constexpr auto kKattisUsage =
    checklib::Cp866(u8" <input file> <answer file> <feedback folder>/ [<arguments>] < <output file>");
inline constexpr auto kCmsUsage = checklib::Cp866(u8" <input file> <answer file> <output file>");
inline constexpr auto kEjudgeUsage = checklib::Cp866(u8" <input file> <output file> [<answer file>]");
inline constexpr auto kBocaUsage = checklib::Cp866(u8" <output file> <answer file> <input file>");

// The name of standard input where a message names the output file.
inline constexpr auto kStandardInputName = checklib::Cp866(u8"stdin");

inline constexpr auto kStandardOutputFailure = checklib::Cp866(u8"Ошибка записи в стандартный вывод");
inline constexpr auto kNoFeedbackFolder = checklib::Cp866(u8"Не указана папка для файлов отзыва");
inline constexpr auto kNoFeedbackFolderEn = "No feedback folder given";

inline constexpr checklib::MessageEntry kAll[] = {
    Entry(kKattisUsage),           Entry(kCmsUsage),
    Entry(kEjudgeUsage),           Entry(kBocaUsage),
    Entry(kStandardInputName),     Entry(kStandardOutputFailure),
    Entry(kNoFeedbackFolder),
};

}  // namespace protocols::messages
