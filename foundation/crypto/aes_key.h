#pragma once
// The AES key asset: `key` of 16, 24 or 32 UTF-8 bytes, `iv` of 16.
#include <string>
#include <string_view>

namespace ZyPlugin::Security {

class AESKey {
 public:
  static constexpr const char* DEFAULT_NAME = "AESKey";

  // Loaded again on every call; "" with an error log when the asset or field is missing.
  static std::string Key(std::string_view keyName);
  static std::string IV(std::string_view keyName);

  static std::string DefaultKey() { return Key(DEFAULT_NAME); }
  static std::string DefaultIV() { return IV(DEFAULT_NAME); }
};

}  // namespace ZyPlugin::Security
