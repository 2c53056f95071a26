#pragma once
// AES-CBC over zero-padded plaintext; key and IV are the UTF-8 bytes of their texts
// (key 16, 24 or 32 bytes, IV 16). Ciphertexts travel as Base64 text, or as that text's bytes.
#include <string>
#include <string_view>

#include "foundation/crypto/text_encoding.h"

namespace ZyPlugin::Security {

class AESUtil {
 public:
  static std::string Encrypt(std::string_view data, std::string_view key, std::string_view iv);
  static Bytes Encrypt(const Bytes& data, std::string_view key, std::string_view iv);

  static std::string Decrypt(std::string_view data, std::string_view key, std::string_view iv);
  static Bytes Decrypt(const Bytes& data, std::string_view key, std::string_view iv);

  // Base64 text to plaintext bytes. Zero padding carries no length, so trailing zero bytes of the
  // plaintext are dropped along with it; stored data relies on this form.
  // Throws FormatException (not Base64) or CipherException (bad key, IV or length).
  static Bytes DecryptInternal(std::string_view data, std::string_view key, std::string_view iv);

  // With the "AESKey" asset.
  static std::string DefaultEncrypt(std::string_view text);
  static std::string DefaultDecrypt(std::string_view text);
};

}  // namespace ZyPlugin::Security
