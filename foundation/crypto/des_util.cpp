/*
 * Encrypts and decrypts bytes or text with DES-CBC. Each public call ends in Run, which turns key
 * and IV into ASCII bytes, refuses weak keys and hands the data to the shared OpenSSL pass. The
 * text forms wrap the byte forms: text to ciphertext to Base64, and the reverse order for
 * decryption. The cipher object is loaded once, on first use, and kept until the process ends.
 */
#include "foundation/crypto/des_util.h"

#include <openssl/provider.h>

#include <algorithm>
#include <array>

#include "engine/core/debug.h"
#include "foundation/crypto/base64.h"
#include "foundation/crypto/crypto_exception.h"
#include "foundation/crypto/des_key.h"
#include "foundation/crypto/evp_cipher.h"

namespace ZyPlugin::Security {
namespace {

// Single DES lives only in OpenSSL's legacy provider; it is loaded into a library context of our
// own so the rest of the process keeps the default provider set.
class DesProvider {
 public:
  DesProvider() {
    // Each step needs the one before it, so the first failure leaves cipher_ null and is logged
    // here once. The constructor does not throw; Cipher() reports the failure to each caller
    // instead.
    ctx_ = OSSL_LIB_CTX_new();
    legacy_ = ctx_ ? OSSL_PROVIDER_load(ctx_, "legacy") : nullptr;
    cipher_ = legacy_ ? EVP_CIPHER_fetch(ctx_, "DES-CBC", nullptr) : nullptr;
    if (!cipher_) Engine::Debug::LogError("DES: the OpenSSL legacy provider could not be loaded");
  }
  ~DesProvider() {
    // Released in reverse order of creation: the cipher comes from the provider, and the provider
    // lives in the context.
    EVP_CIPHER_free(cipher_);
    if (legacy_) OSSL_PROVIDER_unload(legacy_);
    OSSL_LIB_CTX_free(ctx_);
  }
  DesProvider(const DesProvider&) = delete;
  DesProvider& operator=(const DesProvider&) = delete;

  const EVP_CIPHER* Cipher() const {
    if (!cipher_) throw CipherException("DES: cipher unavailable (OpenSSL legacy provider not loaded)");
    return cipher_;
  }

 private:
  OSSL_LIB_CTX* ctx_ = nullptr;
  OSSL_PROVIDER* legacy_ = nullptr;
  EVP_CIPHER* cipher_ = nullptr;
};

const EVP_CIPHER* DesCipher() {
  // Initialised by the first call, while other threads wait for it. A failed load is kept as well,
  // so it is not tried again in this process.
  static const DesProvider provider;
  return provider.Cipher();
}

// The weak and semi-weak keys, compared without their parity bits.
bool IsWeakKey(const Bytes& key) {
  static constexpr std::array<std::uint64_t, 16> kWeak = {
      0x0101010101010101, 0xFEFEFEFEFEFEFEFE, 0xE0E0E0E0F1F1F1F1, 0x1F1F1F1F0E0E0E0E,
      0x011F011F010E010E, 0x1F011F010E010E01, 0x01E001E001F101F1, 0xE001E001F101F101,
      0x01FE01FE01FE01FE, 0xFE01FE01FE01FE01, 0x1FE01FE00EF10EF1, 0xE01FE01FF10EF10E,
      0x1FFE1FFE0EFE0EFE, 0xFE1FFE1FFE0EFE0E, 0xE0FEE0FEF1FEF1FE, 0xFEE0FEE0FEF1FEF1};
  // Other lengths are left to RunCipher, whose size check names the real problem.
  if (key.size() != 8) return false;
  std::uint64_t k = 0;
  // Packs the first byte highest and clears each lowest bit, which DES ignores. Eight 0x01 bytes
  // give k = 0, and so does the first table entry under the same mask.
  for (std::uint8_t b : key) k = (k << 8) | (b & 0xFE);
  return std::any_of(kWeak.begin(), kWeak.end(), [k](std::uint64_t w) { return (w & 0xFEFEFEFEFEFEFEFE) == k; });
}

Bytes Run(const Bytes& data, std::string_view key, std::string_view iv, detail::Direction direction) {
  const Bytes k = TextEncoding::ToAscii(key);
  if (IsWeakKey(k)) throw CipherException("DES: weak key");
  return detail::RunCipher("DES", DesCipher(), k, TextEncoding::ToAscii(iv), data, direction, true);
}

}  // namespace

Bytes DESUtil::Encrypt(const Bytes& bytes, std::string_view key, std::string_view iv) {
  return Run(bytes, key, iv, detail::Direction::Encrypt);
}

Bytes DESUtil::Decrypt(const Bytes& bytes, std::string_view key, std::string_view iv) {
  return Run(bytes, key, iv, detail::Direction::Decrypt);
}

std::string DESUtil::Encrypt(std::string_view text, std::string_view key, std::string_view iv) {
  return Base64::Encode(Encrypt(TextEncoding::ToBytes(text), key, iv));
}

std::string DESUtil::Decrypt(std::string_view text, std::string_view key, std::string_view iv) {
  return TextEncoding::DecodeUtf8(Decrypt(Base64::Decode(text), key, iv));
}

Bytes DESUtil::DefaultEncrypt(const Bytes& bytes) {
  return Encrypt(bytes, DESKey::DefaultKey(), DESKey::DefaultIV());
}

Bytes DESUtil::DefaultDecrypt(const Bytes& bytes) {
  return Decrypt(bytes, DESKey::DefaultKey(), DESKey::DefaultIV());
}

std::string DESUtil::DefaultEncrypt(std::string_view text) {
  return Encrypt(text, DESKey::DefaultKey(), DESKey::DefaultIV());
}

std::string DESUtil::DefaultDecrypt(std::string_view text) {
  return Decrypt(text, DESKey::DefaultKey(), DESKey::DefaultIV());
}

}  // namespace ZyPlugin::Security
