/*
 * Wraps one AES-CBC run in padding and Base64. Both Encrypt forms go through EncryptToText, and
 * both Decrypt forms through DecryptInternal, which undoes its steps in reverse. The byte forms
 * only convert that same Base64 text to and from Bytes.
 */
#include "foundation/crypto/aes_util.h"

#include "foundation/crypto/aes_key.h"
#include "foundation/crypto/base64.h"
#include "foundation/crypto/crypto_exception.h"
#include "foundation/crypto/evp_cipher.h"

namespace ZyPlugin::Security {
namespace {

constexpr std::size_t kBlock = 16;

// The key's length in bytes, not in characters, picks the AES variant.
const EVP_CIPHER* CipherForKey(std::size_t keySize) {
  switch (keySize) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
  }
  throw CipherException("AES: key must be 16, 24 or 32 bytes, got " + std::to_string(keySize));
}

Bytes Run(Bytes data, std::string_view key, std::string_view iv, detail::Direction direction) {
  const Bytes k = TextEncoding::ToBytes(key);
  return detail::RunCipher("AES", CipherForKey(k.size()), k, TextEncoding::ToBytes(iv), data, direction,
                           false);
}

// Takes plain by value because the padding grows it in place, and the caller's bytes must not
// change.
std::string EncryptToText(Bytes plain, std::string_view key, std::string_view iv) {
  // Rounds up to whole blocks: 17 bytes become (17 + 15) / 16 * 16 = 32, while 16 stay 16 and none
  // stay none.
  plain.resize((plain.size() + kBlock - 1) / kBlock * kBlock, 0);
  return Base64::Encode(Run(std::move(plain), key, iv, detail::Direction::Encrypt));
}

}  // namespace

std::string AESUtil::Encrypt(std::string_view data, std::string_view key, std::string_view iv) {
  return EncryptToText(TextEncoding::ToBytes(data), key, iv);
}

Bytes AESUtil::Encrypt(const Bytes& data, std::string_view key, std::string_view iv) {
  return TextEncoding::ToBytes(EncryptToText(data, key, iv));
}

std::string AESUtil::Decrypt(std::string_view data, std::string_view key, std::string_view iv) {
  // Ill-formed UTF-8 comes back as U+FFFD, so binary plaintext needs the Bytes form.
  return TextEncoding::DecodeUtf8(DecryptInternal(data, key, iv));
}

Bytes AESUtil::Decrypt(const Bytes& data, std::string_view key, std::string_view iv) {
  return DecryptInternal(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), key, iv);
}

Bytes AESUtil::DecryptInternal(std::string_view data, std::string_view key, std::string_view iv) {
  Bytes cipher = Base64::Decode(data);
  // Four characters such as "QUJD" decode to 3 bytes and are refused here. Empty input passes, as
  // 0 is a multiple of 16.
  if (cipher.size() % kBlock != 0) {
    throw CipherException("AES: ciphertext of " + std::to_string(cipher.size()) + " bytes is not whole blocks");
  }
  // Zero padding holds nothing to verify, so a wrong key of a valid length gives other bytes, not
  // an exception.
  Bytes plain = Run(std::move(cipher), key, iv, detail::Direction::Decrypt);
  while (!plain.empty() && plain.back() == 0) plain.pop_back();
  return plain;
}

std::string AESUtil::DefaultEncrypt(std::string_view text) {
  return Encrypt(text, AESKey::DefaultKey(), AESKey::DefaultIV());
}

std::string AESUtil::DefaultDecrypt(std::string_view text) {
  return Decrypt(text, AESKey::DefaultKey(), AESKey::DefaultIV());
}

}  // namespace ZyPlugin::Security
