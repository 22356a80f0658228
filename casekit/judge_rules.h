#pragma once
// What the judging systems themselves accept, written from their documentation and
// independent of the checker's code.
#include <string>
#include <string_view>

namespace testing_support {

// Strict UTF-8 decoding by iconv; throws on an invalid sequence.
std::u32string DecodeUtf8(std::string_view utf8);

// Whether DecodeUtf8 takes the bytes.
bool ValidUtf8(std::string_view bytes);

// CMS refuses a message line holding any of U+0000-U+0008, U+000A-U+001F, U+007F-U+00BF.
bool CmsRefuses(char32_t character);

}  // namespace testing_support
