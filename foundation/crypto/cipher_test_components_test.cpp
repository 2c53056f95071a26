/*
 * Drives both components through the registry, by class and method name, so the registrations are
 * tested along with the ciphers. The log must hold the sizes but neither the plaintext nor the
 * ciphertext.
 */
#include "foundation/crypto/cipher_test_components.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/test_world.h"
#include "foundation/crypto/aes_util.h"
#include "foundation/crypto/des_util.h"
#include "foundation/json/json_exception.h"

namespace ZyPlugin::Security {
namespace {

TEST(CipherTestComponents, AesTimesARoundTripAndLogsNoText) {
  Engine::TestWorld world;
  auto* aes = dynamic_cast<AESTest*>(Engine::GameObject::Create("Tester")->AddComponent("AESTest"));
  ASSERT_NE(aes, nullptr);
  aes->toEncry = "{\"Password\":\"hunter2\"}";

  Engine::Registry::Invoke(*aes, "Encry");
  EXPECT_EQ(aes->toDecry, AESUtil::DefaultEncrypt(aes->toEncry));
  Engine::Registry::Invoke(*aes, "Decry");
  // The 22 bytes pad to 32, which Base64 turns into 4 * 11 = 44 characters. The check stops before
  // the elapsed time, which differs from run to run.
  EXPECT_TRUE(world.log().Contains("AESTest.Encry: 22 bytes -> 44 bytes in "));
  EXPECT_TRUE(world.log().Contains("AESTest.Decry: 44 bytes -> 22 bytes in "));
  EXPECT_FALSE(world.log().Contains("hunter2"));
  EXPECT_FALSE(world.log().Contains(aes->toDecry));

  // This ciphertext is valid, so decryption succeeds and the exception comes from the JSON check.
  aes->toDecry = AESUtil::DefaultEncrypt("not json");
  EXPECT_THROW(Engine::Registry::Invoke(*aes, "Decry"), Data::Json::JsonException);
}

TEST(CipherTestComponents, DesTimesARoundTripAndLogsNoText) {
  Engine::TestWorld world;
  auto* go = Engine::GameObject::Create("Tester");
  auto* des = dynamic_cast<DESTest*>(go->AddComponent("DESTest"));
  ASSERT_NE(des, nullptr);
  // DES takes a key and an IV of 8 bytes each.
  des->key = "k3y!Des8";
  des->iv = "iv-8byte";
  des->toEncry = "{\"secret\":\"hunter2\"}";

  Engine::Registry::Invoke(*des, "Encry");
  EXPECT_EQ(des->toDecry, DESUtil::Encrypt(des->toEncry, des->key, des->iv));
  Engine::Registry::Invoke(*des, "Decry");

  // The 20 bytes fill three 8-byte blocks, and those 24 bytes make 4 * 8 = 32 characters.
  EXPECT_TRUE(world.log().Contains("DESTest.Encry: 20 bytes -> 32 bytes in "));
  EXPECT_TRUE(world.log().Contains("DESTest.Decry: 32 bytes -> 20 bytes in "));
  EXPECT_FALSE(world.log().Contains("hunter2"));
  EXPECT_FALSE(world.log().Contains(des->toDecry));
}

}  // namespace
}  // namespace ZyPlugin::Security
