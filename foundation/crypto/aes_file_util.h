#pragma once
// Whole files through AESUtil. An AES file holds Base64 text whichever form wrote it.
// File errors throw std::filesystem::filesystem_error; cipher errors as in AESUtil.
#include <string>
#include <string_view>

#include "foundation/crypto/text_encoding.h"

namespace ZyPlugin::Security {

class AESFileUtil {
 public:
  static std::string ReadAllText(const std::string& path, std::string_view key, std::string_view iv);
  static Bytes ReadAllBytes(const std::string& path, std::string_view key, std::string_view iv);
  static void WriteAllText(const std::string& path, std::string_view text, std::string_view key,
                           std::string_view iv);
  static void WriteAllBytes(const std::string& path, const Bytes& bytes, std::string_view key, std::string_view iv);
};

}  // namespace ZyPlugin::Security
