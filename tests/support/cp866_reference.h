#pragma once
// The independent conversion the message bytes are held against: the system's iconv.
#include <string>
#include <string_view>

namespace testing_support {

std::string Utf8ToCp866(std::u8string_view utf8);
std::string Utf8ToCp866(std::string_view utf8);
std::string Cp866ToUtf8(std::string_view cp866);
std::string FromUtf8(std::string_view utf8, const std::string& charset);

}  // namespace testing_support
