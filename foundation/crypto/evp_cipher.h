#pragma once
// One whole-buffer pass of an OpenSSL cipher; shared by the AES and DES helpers.
#include <openssl/evp.h>

#include <string_view>

#include "foundation/crypto/text_encoding.h"

namespace ZyPlugin::Security::detail {

enum class Direction { Encrypt, Decrypt };

// Throws CipherException when the key or IV has the wrong size or the cipher fails
// (a bad padding block, a length that is not whole blocks). `name` prefixes the messages.
Bytes RunCipher(std::string_view name, const EVP_CIPHER* cipher, const Bytes& key, const Bytes& iv,
                const Bytes& data, Direction direction, bool padding);

}  // namespace ZyPlugin::Security::detail
