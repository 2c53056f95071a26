/*
 * Both lookups go through ReadKeyField and differ only in the field they ask the named asset for.
 */
#include "foundation/crypto/aes_key.h"

#include "foundation/crypto/key_asset.h"

namespace ZyPlugin::Security {

std::string AESKey::Key(std::string_view keyName) { return detail::ReadKeyField(keyName, "key"); }
std::string AESKey::IV(std::string_view keyName) { return detail::ReadKeyField(keyName, "iv"); }

}  // namespace ZyPlugin::Security
