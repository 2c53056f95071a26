/*
 * Joins file access to AESUtil, so callers handle plaintext while the disk holds ciphertext.
 * Writing encrypts before it opens the file, so a cipher error leaves an existing target as it
 * was.
 */
#include "foundation/crypto/aes_file_util.h"

#include "foundation/crypto/aes_util.h"
#include "foundation/crypto/file_io.h"

namespace ZyPlugin::Security {

std::string AESFileUtil::ReadAllText(const std::string& path, std::string_view key, std::string_view iv) {
  return AESUtil::Decrypt(std::string_view(detail::ReadTextFile(path)), key, iv);
}

Bytes AESFileUtil::ReadAllBytes(const std::string& path, std::string_view key, std::string_view iv) {
  return AESUtil::Decrypt(detail::ReadFile(path), key, iv);
}

void AESFileUtil::WriteAllText(const std::string& path, std::string_view text, std::string_view key,
                               std::string_view iv) {
  detail::WriteFile(path, AESUtil::Encrypt(text, key, iv));
}

void AESFileUtil::WriteAllBytes(const std::string& path, const Bytes& bytes, std::string_view key,
                                std::string_view iv) {
  const Bytes cipher = AESUtil::Encrypt(bytes, key, iv);
  // Encrypt has already returned Base64 characters as bytes, so the cast changes only their type.
  // The view borrows from cipher, which must live until the write is done.
  detail::WriteFile(path, std::string_view(reinterpret_cast<const char*>(cipher.data()), cipher.size()));
}

}  // namespace ZyPlugin::Security
