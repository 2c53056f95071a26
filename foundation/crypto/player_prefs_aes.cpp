/*
 * Setters turn their value into text and end in SetString, which encrypts it and stores it under
 * the digest of the name. Getters start from Read, which looks the digest up and decrypts; the
 * typed ones then run a parser over the result through ReadAs. A CryptoException stops in
 * SetString or Read, so callers see a logged error and either no write or the default.
 */
#include "foundation/crypto/player_prefs_aes.h"

#include <optional>

#include "engine/core/debug.h"
#include "engine/platform/player_prefs.h"
#include "foundation/crypto/aes_key.h"
#include "foundation/crypto/aes_util.h"
#include "foundation/crypto/crypto_exception.h"
#include "foundation/crypto/md5_util.h"
#include "foundation/json/number_text.h"

namespace ZyPlugin::Security {
namespace {

namespace Json = Data::Json;
namespace NumberText = Data::Json::NumberText;

// Numbers follow the process culture that localization sets from the language.
const Json::NumberCulture& Culture() { return Json::NumberCulture::Current(); }

// Logs name the preference, never its value.
void LogFailure(std::string_view what, std::string_view key, const CryptoException& e) {
  Engine::Debug::LogError("PlayerPrefsAES: " + std::string(what) + " \"" + std::string(key) + "\": " + e.what());
}

// The decrypted text, or nothing when absent, empty or damaged.
std::optional<std::string> Read(std::string_view key) {
  // The "" fallback makes an absent name and a stored empty string look alike, so a preference set
  // to empty text reads back as the default.
  const std::string stored = Engine::PlayerPrefs::GetString(MD5Util::GetMD5(key), "");
  if (stored.empty()) return std::nullopt;
  try {
    // The key and IV are fetched inside the try block, so a key asset that cannot be loaded ends
    // in the default just as damaged text does.
    return AESUtil::Decrypt(stored, AESKey::DefaultKey(), AESKey::DefaultIV());
  } catch (const CryptoException& e) {
    LogFailure("cannot read", key, e);
    return std::nullopt;
  }
}

// The stored text through `parse`, or `opt` when absent, damaged or unparsable.
template <typename T, typename Parse>
T ReadAs(std::string_view key, T opt, Parse parse) {
  const auto text = Read(key);
  // Two failures lead to `opt`: Read found no text, or `parse` returned an empty optional.
  return text ? parse(*text).value_or(opt) : opt;
}

template <typename T>
std::string General(T value) {
  std::string text;
  NumberText::AppendGeneral(text, value, Culture());
  return text;
}

std::string Integer(std::int64_t value) {
  std::string text;
  NumberText::AppendInteger(text, value, Culture());
  return text;
}

}  // namespace

void PlayerPrefsAES::SetString(std::string_view key, std::string_view value) {
  try {
    // Encryption finishes before the store is called, so when it throws, the value already stored
    // under this name stays as it was.
    Engine::PlayerPrefs::SetString(MD5Util::GetMD5(key),
                                   AESUtil::Encrypt(value, AESKey::DefaultKey(), AESKey::DefaultIV()));
  } catch (const CryptoException& e) {
    LogFailure("cannot write", key, e);
  }
}

void PlayerPrefsAES::SetInt(std::string_view key, int value) { SetString(key, Integer(value)); }
void PlayerPrefsAES::SetLong(std::string_view key, std::int64_t value) { SetString(key, Integer(value)); }
void PlayerPrefsAES::SetBool(std::string_view key, bool value) { SetString(key, value ? "True" : "False"); }
void PlayerPrefsAES::SetFloat(std::string_view key, float value) { SetString(key, General(value)); }
void PlayerPrefsAES::SetDouble(std::string_view key, double value) { SetString(key, General(value)); }

std::string PlayerPrefsAES::GetString(std::string_view key, std::string_view opt) {
  auto text = Read(key);
  return text ? std::move(*text) : std::string(opt);
}

int PlayerPrefsAES::GetInt(std::string_view key, int opt) {
  return ReadAs(key, opt, [](std::string_view t) { return NumberText::ParseInt(t, Culture()); });
}

std::int64_t PlayerPrefsAES::GetLong(std::string_view key, std::int64_t opt) {
  return ReadAs(key, opt, [](std::string_view t) { return NumberText::ParseLong(t, Culture()); });
}

// Booleans need no culture, so the parser is passed directly; it accepts more than the "True" and
// "False" that SetBool writes.
bool PlayerPrefsAES::GetBool(std::string_view key, bool opt) { return ReadAs(key, opt, NumberText::ParseBool); }

float PlayerPrefsAES::GetFloat(std::string_view key, float opt) {
  return ReadAs(key, opt, [](std::string_view t) { return NumberText::ParseFloat(t, Culture()); });
}

double PlayerPrefsAES::GetDouble(std::string_view key, double opt) {
  return ReadAs(key, opt, [](std::string_view t) { return NumberText::ParseDouble(t, Culture()); });
}

}  // namespace ZyPlugin::Security
