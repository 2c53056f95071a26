#pragma once
// DES-CBC with PKCS#7 padding; key and IV are the ASCII bytes of 8-character texts.
// The text forms carry the ciphertext as Base64, the byte forms raw.
#include <string>
#include <string_view>

#include "foundation/crypto/text_encoding.h"

namespace ZyPlugin::Security {

// Every operation throws CipherException for a rejected key or IV, a failed padding check or an
// unavailable DES provider; the text Decrypt also FormatException for text that is not Base64.
class DESUtil {
 public:
  static Bytes Encrypt(const Bytes& bytes, std::string_view key, std::string_view iv);
  static Bytes Decrypt(const Bytes& bytes, std::string_view key, std::string_view iv);
  static std::string Encrypt(std::string_view text, std::string_view key, std::string_view iv);
  static std::string Decrypt(std::string_view text, std::string_view key, std::string_view iv);

  // With the "DESKey" asset.
  static Bytes DefaultEncrypt(const Bytes& bytes);
  static Bytes DefaultDecrypt(const Bytes& bytes);
  static std::string DefaultEncrypt(std::string_view text);
  static std::string DefaultDecrypt(std::string_view text);
};

}  // namespace ZyPlugin::Security
