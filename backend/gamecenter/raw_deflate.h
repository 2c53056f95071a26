#pragma once
// Raw DEFLATE (RFC 1951: no zlib or gzip header or trailer) through zlib, window bits -15.
#include <optional>
#include <string>
#include <string_view>

namespace ZyPlugin::ZyGameCenter {

// The compressed bytes at the default level; nothing when zlib fails.
std::optional<std::string> RawDeflate(std::string_view bytes);

}  // namespace ZyPlugin::ZyGameCenter
