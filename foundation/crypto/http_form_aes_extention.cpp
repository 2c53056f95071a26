/*
 * Encrypts form values before adding them to the request form; AddFieldAESAll does the same to the
 * name, so the receiver must decrypt names to find a field.
 */
#include "foundation/crypto/http_form_aes_extention.h"

#include "foundation/crypto/aes_util.h"

namespace ZyPlugin::Security {

void HttpFormAESExtention::AddFieldAES(Engine::WebForm& wwwForm, std::string_view field, std::string_view value) {
  wwwForm.AddField(std::string(field), AESUtil::DefaultEncrypt(value));
}

void HttpFormAESExtention::AddFieldAESAll(Engine::WebForm& wwwForm, std::string_view field,
                                          std::string_view value) {
  wwwForm.AddField(AESUtil::DefaultEncrypt(field), AESUtil::DefaultEncrypt(value));
}

}  // namespace ZyPlugin::Security
