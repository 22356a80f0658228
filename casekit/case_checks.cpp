/*
 * Turns failed expectations into readable reports. The checks all end in Fail, which alone raises
 * the failure count, and the comparisons build their report only once the values differ. Strings
 * and file maps pass through Quoted first, so a stray carriage return or odd byte shows.
 */
#include "casekit/case_checks.h"

#include <cstdio>

namespace testing_support {

std::string Quoted(const std::string& bytes) {
  std::string quoted = "\"";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (c == '\n') {
      quoted += "\\n";
    } else if (c == '\r') {
      quoted += "\\r";
    } else if (byte < 0x20 || byte >= 0x7F) {
      // The unsigned byte keeps the escape at four characters: 0xE9 gives \xE9, where a negative
      // char would widen to eight hex digits and be cut.
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

void CaseChecks::Fail(const std::string& what) {
  ++failures_;
  std::string where;
  // Outermost place first: places a and b put "a: b: " before the text.
  for (const std::string& place : places_) where += place + ": ";
  std::fprintf(stderr, "FAILED %s%s\n", where.c_str(), what.c_str());
}

void CaseChecks::True(bool holds, const std::string& what) {
  if (!holds) Fail(what);
}

void CaseChecks::Equal(const std::string& what, long long expected, long long found) {
  if (expected != found) Fail(what + "\n  expected " + std::to_string(expected) + "\n  found    " + std::to_string(found));
}

void CaseChecks::Equal(const std::string& what, const std::string& expected, const std::string& found) {
  if (expected != found) Fail(what + "\n  expected " + Quoted(expected) + "\n  found    " + Quoted(found));
}

void CaseChecks::Equal(const std::string& what, const std::map<std::string, std::string>& expected,
                       const std::map<std::string, std::string>& found) {
  if (expected == found) return;
  const auto shown = [](const std::map<std::string, std::string>& files) {
    // An empty map still shows, as (none); otherwise the files come in name order, the map's own.
    std::string text = files.empty() ? " (none)" : "";
    for (const auto& [name, bytes] : files) text += "\n    " + name + ": " + Quoted(bytes);
    return text;
  };
  Fail(what + "\n  expected" + shown(expected) + "\n  found" + shown(found));
}

}  // namespace testing_support
