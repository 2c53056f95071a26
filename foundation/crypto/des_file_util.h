#pragma once
// Whole files through DESUtil: text files hold Base64, byte files the raw ciphertext.
// File errors throw std::filesystem::filesystem_error; cipher errors as in DESUtil.
#include <string>
#include <string_view>

#include "foundation/crypto/text_encoding.h"

namespace ZyPlugin::Security {

class DESFileUtil {
 public:
  static std::string ReadAllText(const std::string& path, std::string_view key, std::string_view iv);
  static void WriteAllText(const std::string& path, std::string_view text, std::string_view key,
                           std::string_view iv);
  static Bytes ReadAllBytes(const std::string& path, std::string_view key, std::string_view iv);
  static void WriteAllBytes(const std::string& path, const Bytes& bytes, std::string_view key, std::string_view iv);

  // With the "DESKey" asset.
  static std::string DefaultRead(const std::string& path);
  static void DefaultWrite(const std::string& path, std::string_view text);
  // Plain text file `path` to DES text file `target`, and back.
  static void DefaultEncrypt(const std::string& path, const std::string& target);
  static void DefaultDecrypt(const std::string& path, const std::string& target);
};

}  // namespace ZyPlugin::Security
