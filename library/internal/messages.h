#pragma once
// Every text the checking library writes: the ones a person reads in Russian (code page 866)
// and English (language.h); the result file's keys and the verdict letters in one form.
#include "checklib/cp866.h"
#include "checklib/language.h"

namespace checklib::messages {

// Command line and stream set-up.
inline constexpr auto kUsageHeading = Say(
    u8"Тестирующая программа должна вызываться со следующими параметрами:",
    "The checker must be called with these arguments:");
inline constexpr auto kUsageArguments = Say(
    u8" <input file> <output file> <answer file> [<result file>]",
    " <input file> <output file> <answer file> [<result file>]");
inline constexpr auto kMissingFile = Say(
    u8"Отсутствует файл ",
    "Missing file ");
inline constexpr auto kOpenFailure = Say(
    u8"Ошибка открытия файла ",
    "Cannot open file ");
inline constexpr auto kStandardInputClosed = Say(
    u8"Стандартный ввод закрыт",
    "Standard input is closed");

// Character stream.
inline constexpr auto kReadPastEnd = Say(
    u8"Чтение после конца файла",
    "Read past the end of the file");
inline constexpr auto kReadFailure = Say(
    u8"Ошибка чтения файла",
    "Error reading the file");
inline constexpr auto kTokenTooLong = Say(
    u8"Слишком длинная строка во входном файле",
    "Line too long in the input file");

// Number tokens.
inline constexpr auto kEndInsteadOfInteger = Say(
    u8"Неожиданный конец файла, ожидалось целое число",
    "Unexpected end of file, an integer was expected");
inline constexpr auto kEndInsteadOfReal = Say(
    u8"Неожиданный конец файла, ожидалось вещественное число",
    "Unexpected end of file, a real number was expected");
inline constexpr auto kInsteadOf = Say(
    u8"Вместо ",
    "Instead of ");
inline constexpr auto kIntegerExpected = Say(
    u8" ожидалось целое число",
    " an integer was expected");
inline constexpr auto kRealExpected = Say(
    u8" ожидалось вещественное число",
    " a real number was expected");
inline constexpr auto kNumberQuoted = Say(
    u8"Число ",
    "Number ");
inline constexpr auto kInteger64Range = Say(
    u8" вне диапазона 64-битных целых (от -9223372036854775808 до 9223372036854775807)",
    " is outside the 64-bit integers (-9223372036854775808 to 9223372036854775807)");
inline constexpr auto kInteger16Range = Say(
    u8"Слишком большое число (ожидалось Integer)",
    "Number too large (an Integer was expected)");

// Strict reading of jury files. Input validators write the English texts: the judges that
// run them show the bytes as UTF-8.
inline constexpr auto kStrictLine = Say(
    u8"строка ",
    "line ");
inline constexpr auto kStrictExpected = Say(
    u8": ожидалось ",
    ": expected ");
inline constexpr auto kStrictFound = Say(
    u8", найдено ",
    ", found ");
inline constexpr auto kStrictSpace = Say(
    u8"один пробел",
    "one space");
inline constexpr auto kStrictEndOfLine = Say(
    u8"конец строки (перевод строки)",
    "the end of the line (a line feed)");
inline constexpr auto kStrictEndOfFile = Say(
    u8"конец файла",
    "the end of the file");
inline constexpr auto kStrictUnreadable = Say(
    u8"читаемый стандартный ввод",
    "a readable standard input");
inline constexpr auto kStrictReadFailure = Say(
    u8"ошибка чтения",
    "a read error");
inline constexpr auto kStrictInteger = Say(
    u8"целое число ",
    "an integer ");
inline constexpr auto kStrictReal = Say(
    u8"вещественное число ",
    "a real ");
inline constexpr auto kStrictFrom = Say(
    u8" от ",
    " from ");
inline constexpr auto kStrictTo = Say(
    u8" до ",
    " to ");
inline constexpr auto kStrictDecimals = Say(
    u8", цифр после точки не больше ",
    ", with at most this many digits after the point: ");
inline constexpr auto kStrictByte = Say(
    u8"байт ",
    "byte ");
inline constexpr auto kStrictSpaceFound = Say(
    u8"пробел",
    "a space");
inline constexpr auto kStrictLineFeedFound = Say(
    u8"перевод строки",
    "a line feed");
inline constexpr auto kStrictCarriageReturnFound = Say(
    u8"возврат каретки (байт 13)",
    "a carriage return (byte 13)");
inline constexpr auto kStrictTabFound = Say(
    u8"табуляция (байт 9)",
    "a tab (byte 9)");

// Verdicts.
inline constexpr auto kDescriptionOk = Cp866(u8"ok");  // the same in both
inline constexpr auto kDescriptionWrongAnswer = Say(
    u8"WA Неверный ответ",
    "WA Wrong answer");
inline constexpr auto kDescriptionPresentation = Say(
    u8"PE Неверный формат вывода",
    "PE Presentation error");
inline constexpr auto kDescriptionFailure = Say(
    u8"ОШИБКА",
    "ERROR");
inline constexpr auto kDescriptionPartialPrefix = Cp866(u8"PC");
inline constexpr auto kDescriptionPartialSuffix = Say(
    u8" Частично верный ответ",
    " Partially correct answer");
inline constexpr auto kTrailingOutput = Say(
    u8"Лишняя информация в выходном файле",
    "Extra data in the output file");
inline constexpr auto kInvalidVerdictCode = Say(
    u8"Неверный код результата проверки",
    "Invalid verdict code");
inline constexpr auto kNoVerdict = Say(
    u8"Проверка закончилась без вердикта",
    "The check ended without a verdict");
inline constexpr auto kUnknownLanguage = Say(
    u8"Неизвестный язык в CHECKLIB_LANG: ",
    "Unknown language in CHECKLIB_LANG: ");
inline constexpr auto kKnownLanguages = Say(
    u8" (ожидалось en или ru)",
    " (expected en or ru)");
inline constexpr auto kResultFileFailure = Say(
    u8"Невозможно создать файл с результатом проверки ",
    "Cannot create the result file ");
// "Файл с результатом проверки <name> совпадает с входным файлом <name>", by the file's role.
inline constexpr auto kResultFileIs = Say(
    u8"Файл с результатом проверки ",
    "The result file ");
inline constexpr auto kSameAsInput = Say(
    u8" совпадает с входным файлом ",
    " is the input file ");
inline constexpr auto kSameAsOutput = Say(
    u8" совпадает с выходным файлом ",
    " is the output file ");
inline constexpr auto kSameAsAnswer = Say(
    u8" совпадает с файлом ответа ",
    " is the answer file ");

// Result file keys.
inline constexpr auto kResultNumberKey = Cp866(u8".Result Number = ");
inline constexpr auto kResultDescriptionKey = Cp866(u8".Result Description = ");
inline constexpr auto kCheckCommentsKey = Cp866(u8".Check Comments = ");

inline constexpr MessageEntry kAll[] = {
    Entry(kUsageHeading),         Entry(kUsageArguments),       Entry(kMissingFile),
    Entry(kOpenFailure),          Entry(kReadPastEnd),          Entry(kReadFailure),
    Entry(kTokenTooLong),         Entry(kEndInsteadOfInteger),  Entry(kEndInsteadOfReal),
    Entry(kInsteadOf),            Entry(kIntegerExpected),      Entry(kRealExpected),
    Entry(kInteger16Range),       Entry(kInteger64Range),       Entry(kNumberQuoted),
         Entry(kDescriptionOk),        Entry(kDescriptionWrongAnswer),
    Entry(kDescriptionPresentation), Entry(kDescriptionFailure), Entry(kDescriptionPartialPrefix),
    Entry(kDescriptionPartialSuffix), Entry(kTrailingOutput),   Entry(kInvalidVerdictCode),
    Entry(kNoVerdict),            Entry(kResultFileFailure),    Entry(kResultNumberKey),
    Entry(kResultDescriptionKey), Entry(kCheckCommentsKey),     Entry(kUnknownLanguage),      Entry(kKnownLanguages),
    Entry(kStandardInputClosed),  Entry(kResultFileIs),         Entry(kSameAsInput),
    Entry(kSameAsOutput),         Entry(kSameAsAnswer),
};

}  // namespace checklib::messages
