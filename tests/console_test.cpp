// The console line as a person at a terminal and a judging system capturing standard error
// see it, byte for byte: for each locale, standard error on a pseudo-terminal or a pipe,
// NO_COLOR unset or set. The contestant's token carries an escape sequence and other
// control bytes, or a bell and forty back steps meant to write "ok" over the verdict; on a
// terminal none of them may arrive as itself. The C locale gives a terminal UTF-8, so that
// no byte of a file (0x9B, 0x9D, 0x9C: CSI, OSC, ST) reaches it as a control. A file's name
// is shown as typed in the locale's set, and a CR LF pair inside it never breaks the line.
// A locale whose name spells its set is taken at its word, installed or not. The colours of
// the verdicts are checked on a terminal too.
#include <gtest/gtest.h>

#include <clocale>
#include <sstream>
#include <string>
#include <vector>

#include "harness/child_run.h"
#include "harness/cp866_reference.h"
#include "casekit/temp_dir.h"

namespace {

// An escape sequence, then 3 (♥ on a PC screen), 127 (⌂) and 0 (a blank) in one token.
// (Not 1 or 2: the smileys transliterate into CP1251 as ":)" and ":(" through a dynamically
// linked C library's iconv, as "?" through the static checker's.)
const std::string kHostileToken("\x1b[31mred\x1b[0m\x03\x7f\x00x", 16);
const std::string kSquare = "2 4 0 0 10 0 10 10 0 10\n";

std::string Repeated(const std::string& part, int times) {
  std::string whole;
  for (int i = 0; i < times; ++i) whole += part;
  return whole;
}

// A bell, then back steps over everything before it on the line, then "ok".
const std::string kBellToken = "\a" + Repeated("\b", 40) + "ok";
const std::string kBellStandIns = "?" + Repeated("?", 40) + "ok";
const std::string kBellGlyphs = "\u2022" + Repeated("\u25D8", 40) + "ok";  // •, ◘ as on a PC screen
const std::string kBellTransliterated = "\u2022" + Repeated("?", 40) + "ok";  // CP1251 has the bullet
const std::string kBellKoi8 = "o" + Repeated("?", 40) + "ok";  // KOI8-R has none: the transliteration's

struct Row {
  const char* locale;
  bool terminal;
  const char* noColour;    // null: unset
  std::string output;      // the contestant's file
  std::string input;       // the test file
  const char* charset;     // the encoding of the Russian words in the expected line
  std::string shown;       // UTF-8 words, with the file's bytes as the line must show them
  const char* colour;      // the description's colour sequence; the comment's is "\x1b[0m"
  std::string inputName = "input.txt";
  std::string raw = "";    // bytes the line shows as they are, beside the output's
};

// A test file whose name would return the cursor and break the line where the comment shows it.
const std::string kReturningName = "in\rput\n.txt";
std::string ShortInputLine(const std::string& nameShown) {
  return "ОШИБКА|Неожиданный конец файла, ожидалось целое число (" + nameShown + ")";
}

// The hostile token's line: a presentation error reported by the number reader.
std::string TokenLine(const std::string& tokenShown) {
  return "PE Неверный формат вывода|Вместо \"" + tokenShown + "\" ожидалось вещественное число";
}

// The C1 controls CSI, OSC and ST as bytes of a token: Ы, Э and Ь in code page 866.
const std::string kC1Token = "\x9d" "0;owned\x9c\x9b" "2J";
const std::string kC1Output = kC1Token + " 5 10 5\n";
const std::string kC1Glyphs = "Э0;ownedЬЫ2J";

// A name that would paint a line of its own, and names typed in the locale's set.
const std::string kFakeLineName = "x\r\nok  fake line";
const std::string kCyrillicName = "тест нет.txt";
// Empty where this C library cannot convert (a cross C library under qemu-user): such rows skip.
std::string CyrillicNameIn(const char* charset) {
  return testing_support::SystemConverts(charset) ? testing_support::FromUtf8(kCyrillicName, charset) : std::string();
}
const std::string kForeignName = "日本 ж.txt";  // no glyph in code page 866 but for ж
const std::string kForeignShown = "■■ ж.txt";

const std::string kRaw = kHostileToken;
const std::string kStandIns("?[31mred?[0m?? x");
const std::string kGlyphs = "←[31mred←[0m♥⌂ x";
const std::string kTransliterated = "<-[31mred<-[0m?? x";
const char* const kLightRed = "\x1b[91m";

const std::vector<Row> kRows = {
    // locale          terminal NO_COLOR output          input    charset   shown                       colour
    {"C",              false, nullptr, kHostileToken, kSquare, "CP866",  TokenLine(kRaw),             ""},
    {"C",              false, "1",     kHostileToken, kSquare, "CP866",  TokenLine(kRaw),             ""},
    {"C",              true,  nullptr, kHostileToken, kSquare, "UTF-8",  TokenLine(kGlyphs),          kLightRed},
    {"C",              true,  "1",     kHostileToken, kSquare, "UTF-8",  TokenLine(kGlyphs),          ""},
    {"C",              true,  "",      kHostileToken, kSquare, "UTF-8",  TokenLine(kGlyphs),          kLightRed},
    {"C.UTF-8",        false, nullptr, kHostileToken, kSquare, "UTF-8",  TokenLine(kGlyphs),          ""},
    {"C.UTF-8",        false, "1",     kHostileToken, kSquare, "UTF-8",  TokenLine(kGlyphs),          ""},
    {"C.UTF-8",        true,  nullptr, kHostileToken, kSquare, "UTF-8",  TokenLine(kGlyphs),          kLightRed},
    {"C.UTF-8",        true,  "1",     kHostileToken, kSquare, "UTF-8",  TokenLine(kGlyphs),          ""},
    {"ru_RU.UTF-8",    false, nullptr, kHostileToken, kSquare, "UTF-8",  TokenLine(kGlyphs),          ""},
    {"ru_RU.UTF-8",    false, "1",     kHostileToken, kSquare, "UTF-8",  TokenLine(kGlyphs),          ""},
    {"ru_RU.UTF-8",    true,  nullptr, kHostileToken, kSquare, "UTF-8",  TokenLine(kGlyphs),          kLightRed},
    {"ru_RU.UTF-8",    true,  "1",     kHostileToken, kSquare, "UTF-8",  TokenLine(kGlyphs),          ""},
    {"ru_RU.IBM866",   false, nullptr, kHostileToken, kSquare, "CP866",  TokenLine(kRaw),             ""},
    {"ru_RU.IBM866",   false, "1",     kHostileToken, kSquare, "CP866",  TokenLine(kRaw),             ""},
    {"ru_RU.IBM866",   true,  nullptr, kHostileToken, kSquare, "CP866",  TokenLine(kStandIns),        kLightRed},
    {"ru_RU.IBM866",   true,  "1",     kHostileToken, kSquare, "CP866",  TokenLine(kStandIns),        ""},
    {"ru_RU.CP1251",   false, nullptr, kHostileToken, kSquare, "CP1251", TokenLine(kTransliterated),  ""},
    {"ru_RU.CP1251",   false, "1",     kHostileToken, kSquare, "CP1251", TokenLine(kTransliterated),  ""},
    {"ru_RU.CP1251",   true,  nullptr, kHostileToken, kSquare, "CP1251", TokenLine(kTransliterated),  kLightRed},
    {"ru_RU.CP1251",   true,  "1",     kHostileToken, kSquare, "CP1251", TokenLine(kTransliterated),  ""},
    {"ru_RU.KOI8-R",   false, nullptr, kHostileToken, kSquare, "KOI8-R", TokenLine(kTransliterated),  ""},
    {"ru_RU.KOI8-R",   true,  nullptr, kHostileToken, kSquare, "KOI8-R", TokenLine(kTransliterated),  kLightRed},
    // The bell and the back steps: themselves only where no terminal shows them.
    {"C",              false, nullptr, kBellToken,    kSquare, "CP866",  TokenLine(kBellToken),       ""},
    {"C",              true,  nullptr, kBellToken,    kSquare, "UTF-8",  TokenLine(kBellGlyphs),      kLightRed},
    {"C.UTF-8",        false, nullptr, kBellToken,    kSquare, "UTF-8",  TokenLine(kBellToken),       ""},
    {"C.UTF-8",        true,  nullptr, kBellToken,    kSquare, "UTF-8",  TokenLine(kBellGlyphs),      kLightRed},
    {"ru_RU.UTF-8",    false, nullptr, kBellToken,    kSquare, "UTF-8",  TokenLine(kBellToken),       ""},
    {"ru_RU.UTF-8",    true,  nullptr, kBellToken,    kSquare, "UTF-8",  TokenLine(kBellGlyphs),      kLightRed},
    {"ru_RU.IBM866",   false, nullptr, kBellToken,    kSquare, "CP866",  TokenLine(kBellToken),       ""},
    {"ru_RU.IBM866",   true,  nullptr, kBellToken,    kSquare, "CP866",  TokenLine(kBellStandIns),    kLightRed},
    {"ru_RU.CP1251",   false, nullptr, kBellToken,    kSquare, "CP1251", TokenLine(kBellToken),       ""},
    {"ru_RU.CP1251",   true,  nullptr, kBellToken,    kSquare, "CP1251", TokenLine(kBellTransliterated), kLightRed},
    {"ru_RU.KOI8-R",   false, nullptr, kBellToken,    kSquare, "KOI8-R", TokenLine(kBellToken),       ""},
    {"ru_RU.KOI8-R",   true,  nullptr, kBellToken,    kSquare, "KOI8-R", TokenLine(kBellKoi8),        kLightRed},
    // The C1 controls: their bytes only where no terminal reads them.
    {"C",              false, nullptr, kC1Output,     kSquare, "CP866",  TokenLine(kC1Token),         "", "input.txt", kC1Token},
    {"C",              true,  nullptr, kC1Output,     kSquare, "UTF-8",  TokenLine(kC1Glyphs),        kLightRed},
    {"C.UTF-8",        true,  nullptr, kC1Output,     kSquare, "UTF-8",  TokenLine(kC1Glyphs),        kLightRed},
    // A CR and an LF in a file's name: controls only where no terminal shows them.
    {"C",              false, nullptr, "0 5 10 5",    "",      "CP866",  ShortInputLine(kReturningName), "", kReturningName},
    {"C",              true,  nullptr, "0 5 10 5",    "",      "UTF-8",  ShortInputLine("in♪put◙.txt"), kLightRed, kReturningName},
    {"C.UTF-8",        false, nullptr, "0 5 10 5",    "",      "UTF-8",  ShortInputLine(kReturningName), "", kReturningName},
    {"C.UTF-8",        true,  nullptr, "0 5 10 5",    "",      "UTF-8",  ShortInputLine("in♪put◙.txt"), kLightRed, kReturningName},
    {"ru_RU.UTF-8",    true,  nullptr, "0 5 10 5",    "",      "UTF-8",  ShortInputLine("in♪put◙.txt"), kLightRed, kReturningName},
    {"ru_RU.IBM866",   true,  nullptr, "0 5 10 5",    "",      "CP866",  ShortInputLine("in?put?.txt"), kLightRed, kReturningName},
    {"ru_RU.CP1251",   false, nullptr, "0 5 10 5",    "",      "CP1251", ShortInputLine(kReturningName), "", kReturningName},
    {"ru_RU.CP1251",   true,  nullptr, "0 5 10 5",    "",      "CP1251", ShortInputLine("in?put?.txt"), kLightRed, kReturningName},
    {"ru_RU.KOI8-R",   true,  nullptr, "0 5 10 5",    "",      "KOI8-R", ShortInputLine("in?put?.txt"), kLightRed, kReturningName},
    // The pair CR LF in a name is the name's: on a terminal its glyphs, never a second line.
    {"C",              false, nullptr, "0 5 10 5",    "",      "CP866",  ShortInputLine(kFakeLineName), "", kFakeLineName},
    {"C",              true,  nullptr, "0 5 10 5",    "",      "UTF-8",  ShortInputLine("x♪◙ok  fake line"), kLightRed, kFakeLineName},
    {"ru_RU.UTF-8",    true,  nullptr, "0 5 10 5",    "",      "UTF-8",  ShortInputLine("x♪◙ok  fake line"), kLightRed, kFakeLineName},
    {"ru_RU.IBM866",   true,  nullptr, "0 5 10 5",    "",      "CP866",  ShortInputLine("x??ok  fake line"), kLightRed, kFakeLineName},
    {"ru_RU.CP1251",   true,  nullptr, "0 5 10 5",    "",      "CP1251", ShortInputLine("x??ok  fake line"), kLightRed, kFakeLineName},
    {"ru_RU.CP1251",   false, nullptr, "0 5 10 5",    "",      "CP1251", ShortInputLine(kFakeLineName), "", kFakeLineName},
    // A name as typed in the locale's set; under the C locale its bytes as they are.
    {"C",              false, nullptr, "0 5 10 5",    "",      "CP866",  ShortInputLine(kCyrillicName), "", kCyrillicName, kCyrillicName},
    {"C.UTF-8",        false, nullptr, "0 5 10 5",    "",      "UTF-8",  ShortInputLine(kCyrillicName), "", kCyrillicName},
    {"ru_RU.UTF-8",    false, nullptr, "0 5 10 5",    "",      "UTF-8",  ShortInputLine(kCyrillicName), "", kCyrillicName},
    {"ru_RU.UTF-8",    true,  nullptr, "0 5 10 5",    "",      "UTF-8",  ShortInputLine(kCyrillicName), kLightRed, kCyrillicName},
    {"ru_RU.UTF-8",    false, nullptr, "0 5 10 5",    "",      "UTF-8",  ShortInputLine(kForeignShown), "", kForeignName},
    {"ru_RU.UTF-8",    false, nullptr, "0 5 10 5",    "",      "UTF-8",  ShortInputLine("■■.txt"), "", "\xff\xc0.txt"},
    {"ru_RU.IBM866",   false, nullptr, "0 5 10 5",    "",      "CP866",  ShortInputLine(kCyrillicName), "", testing_support::Utf8ToCp866(kCyrillicName)},
    {"ru_RU.CP1251",   false, nullptr, "0 5 10 5",    "",      "CP1251", ShortInputLine(kCyrillicName), "", CyrillicNameIn("CP1251")},
    {"ru_RU.CP1251",   true,  nullptr, "0 5 10 5",    "",      "CP1251", ShortInputLine(kCyrillicName), kLightRed, CyrillicNameIn("CP1251")},
    {"ru_RU.KOI8-R",   false, nullptr, "0 5 10 5",    "",      "KOI8-R", ShortInputLine(kCyrillicName), "", CyrillicNameIn("KOI8-R")},
    {"ru_RU.KOI8-R",   true,  nullptr, "0 5 10 5",    "",      "KOI8-R", ShortInputLine(kCyrillicName), kLightRed, CyrillicNameIn("KOI8-R")},
    // A name that spells UTF-8 is UTF-8, installed or not.
    {"en_US.UTF-8",    false, nullptr, kHostileToken, kSquare, "UTF-8",  TokenLine(kGlyphs),          ""},
    {"en_US.utf8",     false, nullptr, kHostileToken, kSquare, "UTF-8",  TokenLine(kGlyphs),          ""},
    {"xx_XX.Utf-8@euro", false, nullptr, "0 5 10 5",  "",      "UTF-8",  ShortInputLine(kCyrillicName), "", kCyrillicName},
    // The colour of each verdict on a terminal.
    {"C",              true,  nullptr, "0 5 10 5",    kSquare, "UTF-8",  "ok|",                       "\x1b[92m"},
    {"C",              true,  nullptr, "5 5 6 6",     kSquare, "UTF-8",
     "WA Неверный ответ|Точка 1 Разреза 1 не лежит на многоугольнике",                               kLightRed},
    {"C",              true,  nullptr, "0 5 10 5 x",  kSquare, "UTF-8",
     "PE Неверный формат вывода|Лишняя информация в выходном файле",                                  "\x1b[96m"},
    {"C",              true,  nullptr, "0 5",         kSquare, "UTF-8",
     "PE Неверный формат вывода|Неожиданный конец файла, ожидалось вещественное число",               kLightRed},
    {"C",              true,  nullptr, "0 5 10 5",    "",      "UTF-8",
     "ОШИБКА|Неожиданный конец файла, ожидалось целое число (input.txt)",                            kLightRed},
    {"ru_RU.UTF-8",    true,  nullptr, "0 5 10 5 x",  kSquare, "UTF-8",
     "PE Неверный формат вывода|Лишняя информация в выходном файле",                                  "\x1b[96m"},
};

// `kept`: the contestant's bytes, where a row shows them as they are (no UTF-8).
std::string Encode(const std::string& utf8, const std::string& charset, const std::string& kept) {
  if (charset == "UTF-8") return utf8;
  std::string encoded;
  std::size_t at = 0;
  while (at < utf8.size()) {
    const std::size_t raw = utf8.find(kept, at);
    const std::string words = utf8.substr(at, raw == std::string::npos ? std::string::npos : raw - at);
    encoded += charset == "CP866" ? testing_support::Utf8ToCp866(words) : testing_support::FromUtf8(words, charset);
    if (raw == std::string::npos) break;
    encoded += kept;
    at = raw + kept.size();
  }
  return encoded;
}

// The description in its colour, then in the default colour a blank, the comment, a blank
// and CR LF; "|" in `shown` parts the description from the comment.
std::string ExpectedLine(const Row& row) {
  const std::size_t bar = row.shown.find('|');
  const std::string& kept = row.raw.empty() ? row.output : row.raw;
  const std::string description = Encode(row.shown.substr(0, bar), row.charset, kept);
  const std::string comment = Encode(row.shown.substr(bar + 1), row.charset, kept);
  std::string line = row.colour;
  line += description;
  if (*row.colour != '\0') line += "\x1b[0m";
  line += " ";
  line += comment;
  line += " \r\n";
  return line;
}

bool LocaleExists(const char* name) {
  locale_t locale = newlocale(LC_ALL_MASK, name, nullptr);
  if (locale == nullptr) return false;
  freelocale(locale);
  return true;
}

// Names that are never installed here: the checker takes them by what they spell.
bool TakenByName(const std::string& locale) { return locale.starts_with("en_US.") || locale.starts_with("xx_XX."); }

class ConsoleLine : public ::testing::TestWithParam<const char*> {};

TEST_P(ConsoleLine, ShowsTheBytesTheLocaleAndTheTerminalCallFor) {
  const char* locale = GetParam();
  if (!TakenByName(locale) && !LocaleExists(locale))
    GTEST_SKIP() << "locale " << locale << " is not installed; .ci/run makes it with localedef";
  int rows = 0;
  for (const Row& row : kRows) {
    if (std::string(row.locale) != locale) continue;
    const std::string charset = row.charset;
    if (charset != "UTF-8" && charset != "CP866" && !testing_support::SystemConverts(charset))
      GTEST_SKIP() << "this C library cannot load its " << charset << " module (a cross C library run under "
                   << "qemu-user brings none), so neither the checker nor this test can transcode";
    ++rows;
    std::ostringstream trace;
    trace << (row.terminal ? "terminal" : "pipe") << ", input " << testing::PrintToString(row.inputName) << ", NO_COLOR "
          << (row.noColour == nullptr ? std::string("unset") : '"' + std::string(row.noColour) + '"') << ", output "
          << testing::PrintToString(row.output);
    SCOPED_TRACE(trace.str());
    testing_support::TempDir dir;
    dir.Write(row.inputName, row.input);
    dir.Write("output.txt", row.output);
    testing_support::ChildOptions options({"checker", row.inputName, "output.txt", "answer.txt"}, dir.path());
    options.environment = {std::string("LC_ALL=") + locale, "PATH=/usr/bin:/bin"};
    if (row.noColour != nullptr) options.environment.push_back(std::string("NO_COLOR=") + row.noColour);
    options.terminal = row.terminal;
    const testing_support::ChildOutcome outcome = testing_support::RunProgram(CHECKER_BINARY, options);
    EXPECT_EQ(outcome.console, ExpectedLine(row));
  }
  EXPECT_GT(rows, 0);
}

INSTANTIATE_TEST_SUITE_P(Locales, ConsoleLine,
                         ::testing::Values("C", "C.UTF-8", "ru_RU.UTF-8", "ru_RU.IBM866", "ru_RU.CP1251",
                                           "ru_RU.KOI8-R", "en_US.UTF-8", "en_US.utf8", "xx_XX.Utf-8@euro"),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
