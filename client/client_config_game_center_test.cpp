/*
 * Runs the path from the backend's upload reply to the host's typed fields, with a scripted
 * backend in place of the real one.
 */
#include <gtest/gtest.h>

#include "backend/gamecenter/game_center_test_support.h"
#include "client/client.h"

namespace ZyPlugin::ZyGameCenter::Testing {
namespace {

using ClientConfigGameCenterTest = GameCenterTest;

TEST_F(ClientConfigGameCenterTest, TheUploadedServerConfigurationReachesTheClientConfiguration) {
  backend.Script(kUpload, {Json(R"({"P":{"config":{"is_time":300,"is_level":"2","TypeName":"tv"}}})")});
  auto* host = GameClient::Client::Create();
  auto& client = *host->Config;
  ZyGameCenter::Init(config);
  EXPECT_EQ(client.CheckUpdateURL, backend.Origin() + "/api/update/check");
  EXPECT_EQ(client.FeedbackURL, backend.Origin() + "/feedback?appId=app-1&udid=device-1&uid=");
  // Init has already made the addresses available, but the configuration comes with the upload
  // reply, so the interval is still the default.
  EXPECT_EQ(client.IntInterval, 240);

  // Waits for the request to be seen and for sending to finish, so that the reply has been merged
  // before the fields are read.
  ASSERT_TRUE(StepUntil([&] { return !backend.server().Requests(kUpload).empty() && !ZyGameCenter::isSendingLog; }));
  EXPECT_EQ(GameClient::Client::Ins()->Config->IntInterval, 300);
  EXPECT_EQ(client.SupportInterLevel, 2);
  EXPECT_EQ(client.TypeName, "tv");
  EXPECT_EQ(client.ServerConfig->ToString(), R"({"is_time":300,"is_level":"2","TypeName":"tv"})");
}

}  // namespace
}  // namespace ZyPlugin::ZyGameCenter::Testing
