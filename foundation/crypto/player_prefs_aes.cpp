#include "foundation/crypto/player_prefs_aes.h"

#include <limits>
#include <optional>

#include "engine/core/debug.h"
#include "engine/platform/player_prefs.h"
#include "foundation/crypto/aes_key.h"
#include "foundation/crypto/aes_util.h"
#include "foundation/crypto/crypto_exception.h"
#include "foundation/crypto/md5_util.h"
#include "foundation/crypto/value_text.h"

namespace ZyPlugin::Security {
namespace {

const detail::NumberSigns& Signs() {
  static const detail::NumberSigns enUS;
  return enUS;
}

// Logs name the preference, never its value.
void LogFailure(std::string_view what, std::string_view key, const CryptoException& e) {
  Engine::Debug::LogError("PlayerPrefsAES: " + std::string(what) + " \"" + std::string(key) + "\": " + e.what());
}

// The decrypted text, or nothing when absent, empty or damaged.
std::optional<std::string> Read(std::string_view key) {
  const std::string stored = Engine::PlayerPrefs::GetString(MD5Util::GetMD5(key), "");
  if (stored.empty()) return std::nullopt;
  try {
    return AESUtil::Decrypt(stored, AESKey::DefaultKey(), AESKey::DefaultIV());
  } catch (const CryptoException& e) {
    LogFailure("cannot read", key, e);
    return std::nullopt;
  }
}

template <typename T>
T ReadInteger(std::string_view key, T opt) {
  const auto text = Read(key);
  if (!text) return opt;
  const auto value =
      detail::ParseInteger(*text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), Signs());
  return value ? static_cast<T>(*value) : opt;
}

}  // namespace

void PlayerPrefsAES::SetString(std::string_view key, std::string_view value) {
  try {
    Engine::PlayerPrefs::SetString(MD5Util::GetMD5(key),
                                   AESUtil::Encrypt(value, AESKey::DefaultKey(), AESKey::DefaultIV()));
  } catch (const CryptoException& e) {
    LogFailure("cannot write", key, e);
  }
}

void PlayerPrefsAES::SetInt(std::string_view key, int value) { SetString(key, detail::FormatInteger(value, Signs())); }
void PlayerPrefsAES::SetLong(std::string_view key, std::int64_t value) {
  SetString(key, detail::FormatInteger(value, Signs()));
}
void PlayerPrefsAES::SetBool(std::string_view key, bool value) { SetString(key, value ? "True" : "False"); }
void PlayerPrefsAES::SetFloat(std::string_view key, float value) {
  SetString(key, detail::FormatGeneral(value, 7, Signs()));
}
void PlayerPrefsAES::SetDouble(std::string_view key, double value) {
  SetString(key, detail::FormatGeneral(value, 15, Signs()));
}

std::string PlayerPrefsAES::GetString(std::string_view key, std::string_view opt) {
  auto text = Read(key);
  return text ? std::move(*text) : std::string(opt);
}

int PlayerPrefsAES::GetInt(std::string_view key, int opt) { return ReadInteger(key, opt); }
std::int64_t PlayerPrefsAES::GetLong(std::string_view key, std::int64_t opt) { return ReadInteger(key, opt); }

bool PlayerPrefsAES::GetBool(std::string_view key, bool opt) {
  const auto text = Read(key);
  return text ? detail::ParseBool(*text).value_or(opt) : opt;
}

float PlayerPrefsAES::GetFloat(std::string_view key, float opt) {
  const auto text = Read(key);
  return text ? detail::ParseFloat(*text, Signs()).value_or(opt) : opt;
}

double PlayerPrefsAES::GetDouble(std::string_view key, double opt) {
  const auto text = Read(key);
  return text ? detail::ParseDouble(*text, Signs()).value_or(opt) : opt;
}

}  // namespace ZyPlugin::Security
