#pragma once
// Encrypted fields on a form submission, with the "AESKey" asset. A missing key throws
// CipherException, as AESUtil does.
#include <string_view>

#include "engine/platform/web_request.h"

namespace ZyPlugin::Security {

class HttpFormAESExtention {
 public:
  // The field `field` with the AES text of `value`.
  static void AddFieldAES(Engine::WebForm& wwwForm, std::string_view field, std::string_view value);
  // Name and value both as AES text.
  static void AddFieldAESAll(Engine::WebForm& wwwForm, std::string_view field, std::string_view value);
};

}  // namespace ZyPlugin::Security
