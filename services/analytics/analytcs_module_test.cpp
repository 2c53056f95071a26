/*
 * Checks that a host's start leaves the backend with this module's config and a stored device id,
 * and that events filter their values. The first test compares the config with the host's settings
 * and then changes one to see it read again. The second inspects the last report that reached the
 * desktop bridge.
 */
#include "services/analytics/analytcs_module.h"

#include <gtest/gtest.h>

#include "backend/gamecenter/zy_game_center.h"
#include "foundation/crypto/player_prefs_aes.h"
#include "services/analytics/service_test_support.h"

namespace GameClient {
namespace {

using ZyPlugin::ZyGameCenter::ZyGameCenter;

class AnalytcsModuleTest : public Testing::ServiceTest {};

TEST_F(AnalytcsModuleTest, ItsStartHandsTheBackendTheAppsIdentityAndFixesTheDeviceId) {
  Client& host = StartHost();
  ASSERT_NE(host.Analytcs, nullptr);
  EXPECT_EQ(desktop.CallsOf(Testing::kDeviceId).size(), 1u) << "asked once, then kept";
  std::string udid = ZyPlugin::Security::PlayerPrefsAES::GetString("UDID", "");
  EXPECT_FALSE(udid.empty());

  // The cast succeeds only if the backend holds the module's own config class.
  auto* config = dynamic_cast<AnalytcsModule::ZyGameConfig*>(ZyGameCenter::AppConfig());
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->AppID(), host.Config->ZyGameAppID);
  EXPECT_EQ(config->UDID(), udid);
  EXPECT_EQ(config->PkgType(), "desktop");
  // No patch index in this build: the patch level reads -1.
  EXPECT_EQ(config->PkgVersion(), std::to_string(host.Config->VersionCode) + ".-1");
  ASSERT_NE(config->DeviceInfo(), nullptr);

  // Read afresh: a changed build value shows at the next read.
  host.Config->VersionCode = 12;
  EXPECT_EQ(config->PkgVersion(), "12.-1");
}

TEST_F(AnalytcsModuleTest, AValueOfAKindWithoutTextIsLeftOut) {
  Client& host = StartHost();
  struct Opaque {};
  // Three fates in one report: Opaque is dropped with an error, the int keeps its type and the
  // empty any is passed on but absent from the bridge's entries.
  AnalytcsModule::EventParams params = {{"a", Opaque{}}, {"n", 1}, {"none", std::any()}};
  host.Analytcs->Event("Level_Start", std::nullopt, &params, "");
  EXPECT_EQ(Testing::Entries(desktop.CallsOf(Testing::kReportEvent).back()), "n=java.lang.Integer:1;");
  EXPECT_TRUE(world().log().Contains(Engine::LogLevel::Error, "the value of \"a\" has no text"));
}

}  // namespace
}  // namespace GameClient
