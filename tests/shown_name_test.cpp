// A name as typed in the run's locale, shown in code page 866, as the platform takes the
// locale from the environment: LC_ALL, then LC_CTYPE, then LANG, by what the name spells
// (any spelling of a set we keep a table for), else as the C library loads it. Each row runs
// in a child of its own, with exactly its environment, since loading a locale is for the
// process's lifetime.
#include <gtest/gtest.h>

#include <unistd.h>

#include <clocale>
#include <string>
#include <vector>

#include "harness/child_run.h"
#include "harness/cp866_reference.h"
#include "platform/command_line.h"
#include "platform/glyph_policy.h"

namespace {

std::string Repeated(const std::string& part, int times) {
  std::string whole;
  for (int i = 0; i < times; ++i) whole += part;
  return whole;
}

// "тест" in each set; the sets are written out, so that no row needs the C library's
// converters but the one whose set has no table of ours.
const std::string kCp866 = "\xe2\xa5\xe1\xe2";
const std::string kCp1251 = "\xf2\xe5\xf1\xf2";
const std::string kKoi8r = "\xd4\xc5\xd3\xd4";
const std::string kIso88595 = "\xe2\xd5\xe1\xe2";
const std::string kStandIn(1, static_cast<char>(platform::kNameStandIn));

// The name shown by a child whose environment is exactly `environment`.
std::string ShownInChild(const std::vector<std::string>& environment, const std::string& name) {
  testing_support::ChildOptions options({"chk"});
  options.environment = environment;
  const testing_support::ChildOutcome outcome = testing_support::RunInChild(options, [&] {
    char shown[255];
    const std::size_t length = platform::ShowName(name, shown, sizeof shown);
    _exit(write(STDOUT_FILENO, shown, length) == static_cast<ssize_t>(length) ? 0 : 1);
  });
  EXPECT_EQ(outcome.exitCode, 0);
  return outcome.standardOutput;
}

TEST(ShownName, IsTheNameInCodePage866AsTheLocaleOfTheEnvironmentTypedIt) {
  const struct {
    const char* what;
    std::vector<std::string> environment;
    std::string name;
    std::string shown;
  } rows[] = {
      {"CP1251", {"LC_ALL=ru_RU.CP1251"}, "x" + kCp1251 + ".txt", "x" + kCp866 + ".txt"},
      {"a CP1251 byte with no character", {"LC_ALL=ru_RU.CP1251"}, "x\x98y", "x" + kStandIn + "y"},
      {"KOI8-R", {"LC_ALL=ru_RU.KOI8-R"}, kKoi8r, kCp866},
      {"windows-1251 spelt out", {"LANG=ru_RU.windows-1251"}, kCp1251, kCp866},
      {"LC_ALL before LC_CTYPE", {"LC_ALL=ru_RU.CP1251", "LC_CTYPE=C.UTF-8"}, kCp1251, kCp866},
      {"LC_CTYPE before LANG", {"LC_CTYPE=ru_RU.KOI8-R", "LANG=ru_RU.CP1251"}, kKoi8r, kCp866},
      {"an empty LC_ALL is unset", {"LC_ALL=", "LC_CTYPE=ru_RU.KOI8-R"}, kKoi8r, kCp866},
      {"the C locale keeps the bytes", {"LC_ALL=C", "LC_CTYPE=ru_RU.CP1251"}, kCp1251, kCp1251},
  };
  for (const auto& row : rows) EXPECT_EQ(ShownInChild(row.environment, row.name), row.shown) << row.what;
}

bool LocaleExists(const char* name) {
  locale_t locale = newlocale(LC_ALL_MASK, name, nullptr);
  if (locale == nullptr) return false;
  freelocale(locale);
  return true;
}

// A set we keep no table for goes through the C library's converter a part at a time: a name
// longer than one part goes on whole, with no stand-in where a part ends.
TEST(ShownName, ALongNameInASetWithoutATableOfOursHasNoStandIn) {
  if (!LocaleExists("ru_RU.ISO-8859-5")) GTEST_SKIP() << "locale ru_RU.ISO-8859-5 is not installed; .ci/run makes it";
  if (!testing_support::SystemConverts("ISO-8859-5"))
    GTEST_SKIP() << "this C library cannot load its ISO-8859-5 module (a cross C library run under qemu-user "
                 << "brings none)";
  EXPECT_EQ(ShownInChild({"LC_ALL=ru_RU.ISO-8859-5"}, Repeated(kIso88595, 50)), Repeated(kCp866, 50));
}

}  // namespace
