#pragma once
// UTF-8 and UTF-16 conversions for the places that count UTF-16 code units or read text files
// that may carry a byte-order mark.
#include <string>
#include <string_view>

namespace ZyPlugin::Text {

// Malformed UTF-8 becomes U+FFFD, one per bad byte.
std::u16string ToUtf16(std::string_view utf8);
// Unpaired surrogates become U+FFFD.
std::string ToUtf8(std::u16string_view utf16);

// File bytes as UTF-8 text: a UTF-8 mark is dropped, a UTF-16 one (either byte order) selects
// that encoding; without a mark the bytes are taken as UTF-8.
std::string DecodeWithByteOrderMark(std::string_view bytes);

}  // namespace ZyPlugin::Text
