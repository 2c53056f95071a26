#pragma once
// Whole-file reads and writes for the file ciphers; failures throw
// std::filesystem::filesystem_error naming the path.
#include <string>
#include <string_view>

#include "foundation/crypto/text_encoding.h"

namespace ZyPlugin::Security::detail {

Bytes ReadFile(const std::string& path);
// The file's text: a leading UTF-8 byte-order mark is not part of it.
std::string ReadTextFile(const std::string& path);
// Creates or truncates the file.
void WriteFile(const std::string& path, std::string_view content);

}  // namespace ZyPlugin::Security::detail
