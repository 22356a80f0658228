#pragma once
// The texts of the judge protocols, in code page 866 like every message of the library, and
// in English where a person reads them (the usage texts and names are the same in both).
// Each is declared through CHECKLIB_TEXT, which lists it in kAll (checklib/message_list.h).
#include "checklib/cp866.h"
#include "checklib/language.h"
#include "checklib/message_list.h"

namespace protocols::messages {

CHECKLIB_TEXT_LIST_BEGIN;

// The arguments each judging system passes, behind the program's name in the usage text.
CHECKLIB_TEXT(kKattisUsage,
              checklib::Cp866(u8" <input file> <answer file> <feedback folder>/ [<arguments>] < <output file>"));
CHECKLIB_TEXT(kCmsUsage, checklib::Cp866(u8" <input file> <answer file> <output file>"));
CHECKLIB_TEXT(kEjudgeUsage,
              checklib::Cp866(u8" <input file> <output file> [<answer file> [<info file>] [<archive folder> <working folder>]]"));
CHECKLIB_TEXT(kBocaUsage, checklib::Cp866(u8" <output file> <answer file> <input file>"));

// The name of standard input where a message names the output file.
CHECKLIB_TEXT(kStandardInputName, checklib::Cp866(u8"stdin"));

CHECKLIB_TEXT(kStandardOutputFailure, checklib::Say(
    u8"Ошибка записи в стандартный вывод",
    "Cannot write to standard output"));
CHECKLIB_TEXT(kNoFeedbackFolder, checklib::Say(
    u8"Не указана папка для файлов отзыва",
    "No feedback folder given"));

// A judge's lang= flag with a value other than en or ru; the flag and the known values follow.
CHECKLIB_TEXT(kUnknownLanguageFlag, checklib::Say(
    u8"Неизвестный язык в аргументе ",
    "Unknown language in the argument "));
CHECKLIB_TEXT(kKnownLanguages, checklib::Say(
    u8" (ожидалось lang=en или lang=ru)",
    " (expected lang=en or lang=ru)"));

// BOCA's last line behind a checker failure's own: the line BOCA would show as the answer.
CHECKLIB_TEXT(kNotTheTeamsFault, checklib::Say(
    u8"Сбой проверяющей программы, а не ошибка команды: обратитесь к жюри",
    "Checker failure, not a fault of the team: contact the judges"));

// The native start: the arguments behind the program's name in its usage text, and a result
// file that is one of the jury's files, "Файл с результатом проверки <name> совпадает с
// входным файлом <name>" by the file's role.
CHECKLIB_TEXT(kNativeUsage, checklib::Say(
    u8" <input file> <output file> <answer file> [<result file>]",
    " <input file> <output file> <answer file> [<result file>]"));
CHECKLIB_TEXT(kResultFileIs, checklib::Say(
    u8"Файл с результатом проверки ",
    "The result file "));
CHECKLIB_TEXT(kSameAsInput, checklib::Say(
    u8" совпадает с входным файлом ",
    " is the input file "));
CHECKLIB_TEXT(kSameAsOutput, checklib::Say(
    u8" совпадает с выходным файлом ",
    " is the output file "));
CHECKLIB_TEXT(kSameAsAnswer, checklib::Say(
    u8" совпадает с файлом ответа ",
    " is the answer file "));

// The native result file's keys.
CHECKLIB_TEXT(kResultNumberKey, checklib::Cp866(u8".Result Number = "));
CHECKLIB_TEXT(kResultDescriptionKey, checklib::Cp866(u8".Result Description = "));
CHECKLIB_TEXT(kCheckCommentsKey, checklib::Cp866(u8".Check Comments = "));

CHECKLIB_TEXT_LIST_END(kAll);

}  // namespace protocols::messages
