#pragma once
// MD5 digests as 32 lowercase hexadecimal digits.
#include <string>
#include <string_view>

#include "foundation/crypto/text_encoding.h"

namespace ZyPlugin::Security {

class MD5Util {
 public:
  static std::string GetMD5(const Bytes& bytes);
  static std::string GetMD5(std::string_view text);
  // Streams the file; throws std::filesystem::filesystem_error when it cannot be opened or read.
  static std::string GetMD5ForFile(const std::string& filePath);
  // ASCII letters compared without case, everything else exactly.
  static bool EqualIgnoreCase(std::string_view thiz, std::string_view other);
};

}  // namespace ZyPlugin::Security
