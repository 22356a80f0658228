#pragma once
// Every text the checking library writes: the ones a person reads in Russian (code page 866)
// and English (language.h); the result file's keys and the verdict letters in one form.
// Each is declared through CHECKLIB_TEXT, which lists it in kAll (message_list.h).
#include "checklib/cp866.h"
#include "checklib/language.h"
#include "checklib/message_list.h"

namespace checklib::messages {

CHECKLIB_TEXT_LIST_BEGIN;

// Command line and stream set-up.
CHECKLIB_TEXT(kUsageHeading, Say(
    u8"Тестирующая программа должна вызываться со следующими параметрами:",
    "The checker must be called with these arguments:"));
CHECKLIB_TEXT(kMissingFile, Say(
    u8"Отсутствует файл ",
    "Missing file "));
CHECKLIB_TEXT(kOpenFailure, Say(
    u8"Ошибка открытия файла ",
    "Cannot open file "));
CHECKLIB_TEXT(kStandardInputClosed, Say(
    u8"Стандартный ввод закрыт",
    "Standard input is closed"));

// Character stream.
CHECKLIB_TEXT(kReadPastEnd, Say(
    u8"Чтение после конца файла",
    "Read past the end of the file"));
CHECKLIB_TEXT(kReadFailure, Say(
    u8"Ошибка чтения файла",
    "Error reading the file"));
CHECKLIB_TEXT(kTokenTooLong, Say(
    u8"Слишком длинная строка во входном файле",
    "Line too long in the input file"));

// Behind the comment of a token that starts with the byte order mark a file begins with:
// "Вместо "я╗┐3" ожидалось целое число: файл начинается с метки порядка байтов UTF-8".
CHECKLIB_TEXT(kStartsWithByteOrderMark, Say(
    u8": файл начинается с метки порядка байтов UTF-8",
    ": the file starts with a UTF-8 byte order mark"));

// Number tokens.
CHECKLIB_TEXT(kEndInsteadOfInteger, Say(
    u8"Неожиданный конец файла, ожидалось целое число",
    "Unexpected end of file, an integer was expected"));
CHECKLIB_TEXT(kEndInsteadOfReal, Say(
    u8"Неожиданный конец файла, ожидалось вещественное число",
    "Unexpected end of file, a real number was expected"));
CHECKLIB_TEXT(kInsteadOf, Say(
    u8"Вместо ",
    "Instead of "));
CHECKLIB_TEXT(kIntegerExpected, Say(
    u8" ожидалось целое число",
    " an integer was expected"));
CHECKLIB_TEXT(kRealExpected, Say(
    u8" ожидалось вещественное число",
    " a real number was expected"));
CHECKLIB_TEXT(kNumberQuoted, Say(
    u8"Число ",
    "Number "));
CHECKLIB_TEXT(kInteger64Range, Say(
    u8" вне диапазона 64-битных целых (от -9223372036854775808 до 9223372036854775807)",
    " is outside the 64-bit integers (-9223372036854775808 to 9223372036854775807)"));
CHECKLIB_TEXT(kInteger16Range, Say(
    u8"Слишком большое число (ожидалось Integer)",
    "Number too large (an Integer was expected)"));

// Named reads (named_reads.h), each `{}` filled in turn (fill.h): the name, the bounds, what
// was found. "ожидалось n от 1 до 100000, прочитано 0"; a token that is no number of the kind
// is shown in quotes, "прочитано "1x"".
CHECKLIB_TEXT(kNamedFound, Say(
    u8"ожидалось {} от {} до {}, прочитано {}",
    "expected {} from {} to {}, found {}"));
CHECKLIB_TEXT(kNamedEndFound, Say(
    u8"ожидалось {} от {} до {}, прочитан конец файла",
    "expected {} from {} to {}, found the end of the file"));
CHECKLIB_TEXT(kNamedTextEndFound, Say(
    u8"ожидалось {}, прочитан конец файла",
    "expected {}, found the end of the file"));
// A bound given to a named read of reals that the reader itself refuses: the checker's fault.
CHECKLIB_TEXT(kNamedBadBound, Say(
    u8"граница {} для {} не является вещественным числом",
    "the bound {} of {} is no real number"));

// Strict reading of jury files. Input validators write the English texts: the judges that
// run them show the bytes as UTF-8.
CHECKLIB_TEXT(kStrictLine, Say(
    u8"строка ",
    "line "));
CHECKLIB_TEXT(kStrictExpected, Say(
    u8": ожидалось ",
    ": expected "));
CHECKLIB_TEXT(kStrictFound, Say(
    u8", найдено ",
    ", found "));
CHECKLIB_TEXT(kStrictSpace, Say(
    u8"один пробел",
    "one space"));
CHECKLIB_TEXT(kStrictEndOfLine, Say(
    u8"конец строки (перевод строки)",
    "the end of the line (a line feed)"));
CHECKLIB_TEXT(kStrictEndOfFile, Say(
    u8"конец файла",
    "the end of the file"));
CHECKLIB_TEXT(kStrictUnreadable, Say(
    u8"читаемый стандартный ввод",
    "a readable standard input"));
CHECKLIB_TEXT(kStrictReadFailure, Say(
    u8"ошибка чтения",
    "a read error"));
CHECKLIB_TEXT(kStrictInteger, Say(
    u8"целое число ",
    "an integer "));
CHECKLIB_TEXT(kStrictReal, Say(
    u8"вещественное число ",
    "a real "));
CHECKLIB_TEXT(kStrictFrom, Say(
    u8" от ",
    " from "));
CHECKLIB_TEXT(kStrictTo, Say(
    u8" до ",
    " to "));
CHECKLIB_TEXT(kStrictDecimals, Say(
    u8", цифр после точки не больше ",
    ", with at most this many digits after the point: "));
CHECKLIB_TEXT(kStrictByte, Say(
    u8"байт ",
    "byte "));
CHECKLIB_TEXT(kStrictSpaceFound, Say(
    u8"пробел",
    "a space"));
CHECKLIB_TEXT(kStrictLineFeedFound, Say(
    u8"перевод строки",
    "a line feed"));
CHECKLIB_TEXT(kStrictCarriageReturnFound, Say(
    u8"возврат каретки (байт 13)",
    "a carriage return (byte 13)"));
CHECKLIB_TEXT(kStrictTabFound, Say(
    u8"табуляция (байт 9)",
    "a tab (byte 9)"));

// Verdicts.
CHECKLIB_TEXT(kDescriptionOk, Cp866(u8"ok"));  // the same in both
CHECKLIB_TEXT(kDescriptionWrongAnswer, Say(
    u8"WA Неверный ответ",
    "WA Wrong answer"));
CHECKLIB_TEXT(kDescriptionPresentation, Say(
    u8"PE Неверный формат вывода",
    "PE Presentation error"));
CHECKLIB_TEXT(kDescriptionFailure, Say(
    u8"ОШИБКА",
    "ERROR"));
CHECKLIB_TEXT(kDescriptionPartialPrefix, Cp866(u8"PC"));
CHECKLIB_TEXT(kDescriptionPartialSuffix, Say(
    u8" Частично верный ответ",
    " Partially correct answer"));
CHECKLIB_TEXT(kTrailingOutput, Say(
    u8"Лишняя информация в выходном файле",
    "Extra data in the output file"));
CHECKLIB_TEXT(kInvalidVerdictCode, Say(
    u8"Неверный код результата проверки",
    "Invalid verdict code"));
CHECKLIB_TEXT(kNoVerdict, Say(
    u8"Проверка закончилась без вердикта",
    "The check ended without a verdict"));
CHECKLIB_TEXT(kUnknownLanguage, Say(
    u8"Неизвестный язык в CHECKLIB_LANG: ",
    "Unknown language in CHECKLIB_LANG: "));
CHECKLIB_TEXT(kKnownLanguages, Say(
    u8" (ожидалось en или ru)",
    " (expected en or ru)"));
CHECKLIB_TEXT(kResultFileFailure, Say(
    u8"Невозможно создать файл с результатом проверки ",
    "Cannot create the result file "));

// Every text above, for the checks that walk them all.
CHECKLIB_TEXT_LIST_END(kAll);

}  // namespace checklib::messages
