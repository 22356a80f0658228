#pragma once
// The texts of the judge protocols, in code page 866 like every message of the library, and
// in English where a person reads them (the usage texts and names are the same in both).
#include "checklib/cp866.h"
#include "checklib/language.h"

namespace protocols::messages {

// The arguments each judging system passes, behind the program's name in the usage text.
inline constexpr auto kKattisUsage =
    checklib::Cp866(u8" <input file> <answer file> <feedback folder>/ [<arguments>] < <output file>");
inline constexpr auto kCmsUsage = checklib::Cp866(u8" <input file> <answer file> <output file>");
inline constexpr auto kEjudgeUsage =
    checklib::Cp866(u8" <input file> <output file> [<answer file> [<info file>] [<archive folder> <working folder>]]");
inline constexpr auto kBocaUsage = checklib::Cp866(u8" <output file> <answer file> <input file>");

// The name of standard input where a message names the output file.
inline constexpr auto kStandardInputName = checklib::Cp866(u8"stdin");

inline constexpr auto kStandardOutputFailure = checklib::Say(
    u8"Ошибка записи в стандартный вывод",
    "Cannot write to standard output");
inline constexpr auto kNoFeedbackFolder = checklib::Say(
    u8"Не указана папка для файлов отзыва",
    "No feedback folder given");

// A judge's lang= flag with a value other than en or ru; the flag and the known values follow.
inline constexpr auto kUnknownLanguageFlag = checklib::Say(
    u8"Неизвестный язык в аргументе ",
    "Unknown language in the argument ");
inline constexpr auto kKnownLanguages = checklib::Say(
    u8" (ожидалось lang=en или lang=ru)",
    " (expected lang=en or lang=ru)");

// BOCA's last line behind a checker failure's own: the line BOCA would show as the answer.
inline constexpr auto kNotTheTeamsFault = checklib::Say(
    u8"Сбой проверяющей программы, а не ошибка команды: обратитесь к жюри",
    "Checker failure, not a fault of the team: contact the judges");

inline constexpr checklib::MessageEntry kAll[] = {
    Entry(kKattisUsage),           Entry(kCmsUsage),
    Entry(kEjudgeUsage),           Entry(kBocaUsage),
    Entry(kStandardInputName),     Entry(kStandardOutputFailure),
    Entry(kNoFeedbackFolder),      Entry(kUnknownLanguageFlag),
    Entry(kKnownLanguages),        Entry(kNotTheTeamsFault),
};

}  // namespace protocols::messages
