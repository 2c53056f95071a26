#pragma once
// Typed preferences over the engine's plain store where neither names nor values are readable:
// a value V of name N is stored as the string AES ciphertext of V's text under MD5(N), with the
// "AESKey" asset. Numbers are written and read in the current culture.
#include <cstdint>
#include <string>
#include <string_view>

namespace ZyPlugin::Security {

class PlayerPrefsAES {
 public:
  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void SetLong(std::string_view key, std::int64_t value);
  static void SetBool(std::string_view key, bool value);
  static void SetFloat(std::string_view key, float value);
  static void SetDouble(std::string_view key, double value);

  // `opt` when the preference is absent, empty, does not parse, or its stored value is damaged.
  static std::string GetString(std::string_view key, std::string_view opt);
  static int GetInt(std::string_view key, int opt);
  static std::int64_t GetLong(std::string_view key, std::int64_t opt);
  static bool GetBool(std::string_view key, bool opt);
  static float GetFloat(std::string_view key, float opt);
  static double GetDouble(std::string_view key, double opt);
};

}  // namespace ZyPlugin::Security
