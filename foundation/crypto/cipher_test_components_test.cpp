#include "foundation/crypto/cipher_test_components.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/test_world.h"
#include "foundation/crypto/des_util.h"

namespace ZyPlugin::Security {
namespace {

TEST(CipherTestComponents, DesTimesARoundTripAndLogsNoText) {
  Engine::TestWorld world;
  auto* go = Engine::GameObject::Create("Tester");
  auto* des = dynamic_cast<DESTest*>(go->AddComponent("DESTest"));
  ASSERT_NE(des, nullptr);
  des->key = "k3y!Des8";
  des->iv = "iv-8byte";
  des->toEncry = "{\"secret\":\"hunter2\"}";

  Engine::Registry::Invoke(*des, "Encry");
  EXPECT_EQ(des->toDecry, DESUtil::Encrypt(des->toEncry, des->key, des->iv));
  Engine::Registry::Invoke(*des, "Decry");

  EXPECT_TRUE(world.log().Contains("DESTest.Encry: 20 bytes -> 32 bytes in "));
  EXPECT_TRUE(world.log().Contains("DESTest.Decry: 32 bytes -> 20 bytes in "));
  EXPECT_FALSE(world.log().Contains("hunter2"));
  EXPECT_FALSE(world.log().Contains(des->toDecry));
}

}  // namespace
}  // namespace ZyPlugin::Security
