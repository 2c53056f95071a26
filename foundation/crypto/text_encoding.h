#pragma once
// Byte and text conversions that the ciphers use for keys, plaintexts and results.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ZyPlugin::Security {

using Bytes = std::vector<std::uint8_t>;

namespace TextEncoding {

Bytes ToBytes(std::string_view text);

// Bytes as UTF-8 text; each ill-formed subsequence becomes U+FFFD, so garbage from a wrong key
// still yields valid text.
std::string DecodeUtf8(const Bytes& bytes);

// One byte per code point: ASCII as is, anything else (and ill-formed bytes) as '?'.
Bytes ToAscii(std::string_view text);

}  // namespace TextEncoding
}  // namespace ZyPlugin::Security
