#pragma once
// The DES key asset: `key` and `iv` of 8 ASCII characters each.
#include <string>
#include <string_view>

namespace ZyPlugin::Security {

class DESKey {
 public:
  static constexpr const char* DEFAULT_NAME = "DESKey";

  // Loaded again on every call; "" with an error log when the asset or field is missing.
  static std::string Key(std::string_view keyName);
  static std::string IV(std::string_view keyName);

  static std::string DefaultKey() { return Key(DEFAULT_NAME); }
  static std::string DefaultIV() { return IV(DEFAULT_NAME); }
};

}  // namespace ZyPlugin::Security
