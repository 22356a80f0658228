#pragma once
// The independent conversion the message bytes are held against: the system's own (iconv,
// or Windows' code page 866). Where the C library has no CP866 module (a cross C library run
// under qemu-user brings none), a table recorded from iconv stands in; a test holds the table
// against the system's conversion wherever that is there.
#include <string>
#include <string_view>

namespace testing_support {

std::string Utf8ToCp866(std::u8string_view utf8);
std::string Utf8ToCp866(std::string_view utf8);
std::string Cp866ToUtf8(std::string_view cp866);
std::string FromUtf8(std::string_view utf8, const std::string& charset);
// Whether the C library converts UTF-8 into the charset here (it loads a module for most).
bool SystemConverts(const std::string& charset);

// Whether the system itself converts code page 866 here.
bool SystemHasCp866();
// The recorded table's conversions, whatever the system has; the first throws on a character
// code page 866 lacks or on invalid UTF-8.
std::string Utf8ToCp866ByTable(std::string_view utf8);
std::string Cp866ToUtf8ByTable(std::string_view cp866);

}  // namespace testing_support
