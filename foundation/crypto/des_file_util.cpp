/*
 * Keeps whole files as DES ciphertext, in a text form, a byte form and default forms that take key
 * and IV from DESKey. DefaultEncrypt and DefaultDecrypt turn one file into another by way of
 * DefaultWrite and DefaultRead.
 */
#include "foundation/crypto/des_file_util.h"

#include "foundation/crypto/des_key.h"
#include "foundation/crypto/des_util.h"
#include "foundation/crypto/file_io.h"

namespace ZyPlugin::Security {

std::string DESFileUtil::ReadAllText(const std::string& path, std::string_view key, std::string_view iv) {
  // The text that was read lives until the full expression ends, so the view stays valid
  // throughout Decrypt.
  return DESUtil::Decrypt(std::string_view(detail::ReadTextFile(path)), key, iv);
}

void DESFileUtil::WriteAllText(const std::string& path, std::string_view text, std::string_view key,
                               std::string_view iv) {
  detail::WriteFile(path, DESUtil::Encrypt(text, key, iv));
}

Bytes DESFileUtil::ReadAllBytes(const std::string& path, std::string_view key, std::string_view iv) {
  return DESUtil::Decrypt(detail::ReadFile(path), key, iv);
}

void DESFileUtil::WriteAllBytes(const std::string& path, const Bytes& bytes, std::string_view key,
                                std::string_view iv) {
  // Encryption finishes before the file is opened, so a cipher error leaves the target alone.
  const Bytes cipher = DESUtil::Encrypt(bytes, key, iv);
  detail::WriteFile(path, std::string_view(reinterpret_cast<const char*>(cipher.data()), cipher.size()));
}

std::string DESFileUtil::DefaultRead(const std::string& path) {
  return ReadAllText(path, DESKey::DefaultKey(), DESKey::DefaultIV());
}

void DESFileUtil::DefaultWrite(const std::string& path, std::string_view text) {
  WriteAllText(path, text, DESKey::DefaultKey(), DESKey::DefaultIV());
}

void DESFileUtil::DefaultEncrypt(const std::string& path, const std::string& target) {
  DefaultWrite(target, detail::ReadTextFile(path));
}

void DESFileUtil::DefaultDecrypt(const std::string& path, const std::string& target) {
  // DefaultRead returns the whole plaintext first, so a failed read or decryption writes nothing
  // to target.
  detail::WriteFile(target, DefaultRead(path));
}

}  // namespace ZyPlugin::Security
