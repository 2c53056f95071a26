/*
 * Builds one form from a plain field and both encrypted kinds and compares the complete list,
 * which also fixes the order.
 */
#include "foundation/crypto/http_form_aes_extention.h"

#include <gtest/gtest.h>

#include "foundation/crypto/aes_util.h"

namespace ZyPlugin::Security {
namespace {

TEST(HttpFormAESExtention, AddsEncryptedFieldsInOrder) {
  Engine::WebForm form;
  form.AddField("plain", "1");
  HttpFormAESExtention::AddFieldAES(form, "udid", "device-42");
  HttpFormAESExtention::AddFieldAESAll(form, "token", "t0k3n");
  // Encrypting again gives the same text because key and IV come unchanged from the asset.
  const Engine::HttpHeaders expected = {{"plain", "1"},
                                        {"udid", AESUtil::DefaultEncrypt("device-42")},
                                        {AESUtil::DefaultEncrypt("token"), AESUtil::DefaultEncrypt("t0k3n")}};
  EXPECT_EQ(form.fields(), expected);
  EXPECT_EQ(AESUtil::DefaultDecrypt(form.fields()[2].first), "token");
}

}  // namespace
}  // namespace ZyPlugin::Security
