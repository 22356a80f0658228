/*
 * Holds the library's message texts as compile-time constants, whole sentences and pieces alike.
 * Callers join the pieces around names, tokens and numbers: RejectToken in numbers.cpp, for one,
 * puts a quoted token between two of them. Nothing is added at the joints, so a leading or
 * trailing space, colon or comma belongs to the text and is lost from the message if trimmed.
 * Russian texts pass through Cp866; a constant ending in En is the English wording of the one
 * above it, and a change of meaning or spacing belongs in both.
 */
#pragma once
// Every text the checking library writes, in code page 866.
#include "checklib/cp866.h"

namespace checklib::messages {

// Command line and stream set-up.
inline constexpr auto kUsageHeading =
    Cp866(u8"Тестирующая программа должна вызываться со следующими параметрами:");
inline constexpr auto kUsageArguments = Cp866(u8" <input file> <output file> <answer file> [<result file>]");
// Ends in a space because a file name follows; the same holds for kOpenFailure and
// kResultFileFailure.
inline constexpr auto kMissingFile = Cp866(u8"Отсутствует файл ");
inline constexpr auto kOpenFailure = Cp866(u8"Ошибка открытия файла ");
inline constexpr auto kStandardInputClosed = Cp866(u8"Стандартный ввод закрыт");
// Plain ASCII has the same bytes in code page 866 and in UTF-8, so the English texts need no
// Cp866. They are ordinary C strings, and a character outside ASCII would break that.
inline constexpr auto kStandardInputClosedEn = "Standard input is closed";

// Character stream.
inline constexpr auto kReadPastEnd = Cp866(u8"Чтение после конца файла");
inline constexpr auto kReadFailure = Cp866(u8"Ошибка чтения файла");
inline constexpr auto kTokenTooLong = Cp866(u8"Слишком длинная строка во входном файле");

// Number tokens.
inline constexpr auto kEndInsteadOfInteger = Cp866(u8"Неожиданный конец файла, ожидалось целое число");
// ReadExtended hands this to ReadNumberToken, which uses it when only blanks are left before the
// end of the stream.
inline constexpr auto kEndInsteadOfReal = Cp866(u8"Неожиданный конец файла, ожидалось вещественное число");
// Opens the message for a token that is no number: 12x read as an integer gives Вместо "12x"
// ожидалось целое число. The quotes come from the caller, and the next two texts start with the
// space after the closing one.
inline constexpr auto kInsteadOf = Cp866(u8"Вместо ");
inline constexpr auto kIntegerExpected = Cp866(u8" ожидалось целое число");
inline constexpr auto kRealExpected = Cp866(u8" ожидалось вещественное число");
// Here Integer means the 16-bit range -32768..32767 that ReadInt16 checks, so -40000 gets this
// text as well as 40000.
inline constexpr auto kInteger16Range = Cp866(u8"Слишком большое число (ожидалось Integer)");

// Strict reading of jury files. Input validators write the English texts: the judges that
// run them show the bytes as UTF-8.
inline constexpr auto kStrictLine = Cp866(u8"строка ");
inline constexpr auto kStrictLineEn = "line ";
inline constexpr auto kStrictExpected = Cp866(u8": ожидалось ");
inline constexpr auto kStrictExpectedEn = ": expected ";
inline constexpr auto kStrictFound = Cp866(u8", найдено ");
inline constexpr auto kStrictFoundEn = ", found ";
inline constexpr auto kStrictSpace = Cp866(u8"один пробел");
inline constexpr auto kStrictSpaceEn = "one space";
inline constexpr auto kStrictEndOfLine = Cp866(u8"конец строки (перевод строки)");
inline constexpr auto kStrictEndOfLineEn = "the end of the line (a line feed)";
inline constexpr auto kStrictEndOfFile = Cp866(u8"конец файла");
inline constexpr auto kStrictEndOfFileEn = "the end of the file";
inline constexpr auto kStrictUnreadable = Cp866(u8"читаемый стандартный ввод");
inline constexpr auto kStrictUnreadableEn = "a readable standard input";
inline constexpr auto kStrictReadFailure = Cp866(u8"ошибка чтения");
inline constexpr auto kStrictReadFailureEn = "a read error";
// The space at the end here and the one at the start of kStrictFrom leave room for a word between
// them; joined directly, they would show two spaces.
inline constexpr auto kStrictInteger = Cp866(u8"целое число ");
inline constexpr auto kStrictIntegerEn = "an integer ";
inline constexpr auto kStrictReal = Cp866(u8"вещественное число ");
inline constexpr auto kStrictRealEn = "a real ";
inline constexpr auto kStrictFrom = Cp866(u8" от ");
inline constexpr auto kStrictFromEn = " from ";
inline constexpr auto kStrictTo = Cp866(u8" до ");
inline constexpr auto kStrictToEn = " to ";
// The count comes last, so the wording fits 1 as well as 5 and needs no plural forms.
inline constexpr auto kStrictDecimals = Cp866(u8", цифр после точки не больше ");
inline constexpr auto kStrictDecimalsEn = ", with at most this many digits after the point: ";
// Takes a byte's value after it. The space, line feed, carriage return and tab have names of their
// own below, since they would be invisible if shown as themselves.
inline constexpr auto kStrictByte = Cp866(u8"байт ");
inline constexpr auto kStrictByteEn = "byte ";
inline constexpr auto kStrictSpaceFound = Cp866(u8"пробел");
inline constexpr auto kStrictSpaceFoundEn = "a space";
inline constexpr auto kStrictLineFeedFound = Cp866(u8"перевод строки");
inline constexpr auto kStrictLineFeedFoundEn = "a line feed";
inline constexpr auto kStrictCarriageReturnFound = Cp866(u8"возврат каретки (байт 13)");
inline constexpr auto kStrictCarriageReturnFoundEn = "a carriage return (byte 13)";
inline constexpr auto kStrictTabFound = Cp866(u8"табуляция (байт 9)");
inline constexpr auto kStrictTabFoundEn = "a tab (byte 9)";

// Verdicts.
inline constexpr auto kDescriptionOk = Cp866(u8"ok");
inline constexpr auto kDescriptionWrongAnswer = Cp866(u8"WA Неверный ответ");
inline constexpr auto kDescriptionPresentation = Cp866(u8"PE Неверный формат вывода");
inline constexpr auto kDescriptionFailure = Cp866(u8"ОШИБКА");
// Kept apart from its suffix so that something can stand between them. The suffix brings its own
// leading space, so the two also read correctly when joined directly.
inline constexpr auto kDescriptionPartialPrefix = Cp866(u8"PC");
inline constexpr auto kDescriptionPartialSuffix = Cp866(u8" Частично верный ответ");
inline constexpr auto kTrailingOutput = Cp866(u8"Лишняя информация в выходном файле");
inline constexpr auto kInvalidVerdictCode = Cp866(u8"Неверный код результата проверки");
// RunChecker finishes with this, as a checker error, when the verify routine returns instead of
// calling Finish.
inline constexpr auto kNoVerdict = Cp866(u8"Проверка закончилась без вердикта");
inline constexpr auto kResultFileFailure = Cp866(u8"Невозможно создать файл с результатом проверки ");
// "Файл с результатом проверки <name> совпадает с входным файлом <name>", by the file's role.
inline constexpr auto kResultFileIs = Cp866(u8"Файл с результатом проверки ");
inline constexpr auto kResultFileIsEn = "The result file ";
// Has a space at both ends because a file name stands on either side, as for the other two roles.
inline constexpr auto kSameAsInput = Cp866(u8" совпадает с входным файлом ");
inline constexpr auto kSameAsInputEn = " is the input file ";
inline constexpr auto kSameAsOutput = Cp866(u8" совпадает с выходным файлом ");
inline constexpr auto kSameAsOutputEn = " is the output file ";
inline constexpr auto kSameAsAnswer = Cp866(u8" совпадает с файлом ответа ");
inline constexpr auto kSameAsAnswerEn = " is the answer file ";

// Result file keys.
inline constexpr auto kResultNumberKey = Cp866(u8".Result Number = ");
// The key includes the equals sign and the spaces around it, so a value is written straight after
// it.
inline constexpr auto kResultDescriptionKey = Cp866(u8".Result Description = ");
inline constexpr auto kCheckCommentsKey = Cp866(u8".Check Comments = ");

// A new constant gets in only by being added by hand. The strict-reading texts and the En strings
// are not listed, and the order is not that of the declarations.
inline constexpr MessageEntry kAll[] = {
    Entry(kUsageHeading),         Entry(kUsageArguments),       Entry(kMissingFile),
    Entry(kOpenFailure),          Entry(kReadPastEnd),          Entry(kReadFailure),
    Entry(kTokenTooLong),         Entry(kEndInsteadOfInteger),  Entry(kEndInsteadOfReal),
    Entry(kInsteadOf),            Entry(kIntegerExpected),      Entry(kRealExpected),
    Entry(kInteger16Range),       Entry(kDescriptionOk),        Entry(kDescriptionWrongAnswer),
    Entry(kDescriptionPresentation), Entry(kDescriptionFailure), Entry(kDescriptionPartialPrefix),
    Entry(kDescriptionPartialSuffix), Entry(kTrailingOutput),   Entry(kInvalidVerdictCode),
    Entry(kNoVerdict),            Entry(kResultFileFailure),    Entry(kResultNumberKey),
    Entry(kResultDescriptionKey), Entry(kCheckCommentsKey),     Entry(kStandardInputClosed),
    Entry(kResultFileIs),         Entry(kSameAsInput),          Entry(kSameAsOutput),
    Entry(kSameAsAnswer),
};

}  // namespace checklib::messages
