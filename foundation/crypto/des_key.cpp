/*
 * Both lookups go to the shared key-asset reader and differ only in the field they ask for.
 */
#include "foundation/crypto/des_key.h"

#include "foundation/crypto/key_asset.h"

namespace ZyPlugin::Security {

std::string DESKey::Key(std::string_view keyName) { return detail::ReadKeyField(keyName, "key"); }
std::string DESKey::IV(std::string_view keyName) { return detail::ReadKeyField(keyName, "iv"); }

}  // namespace ZyPlugin::Security
