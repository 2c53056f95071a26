#pragma once
// For the service modules' tests: a clean engine with the desktop Android side from the
// repository's settings, a loopback game-service backend, and a client host whose start-up ran
// every linked module.
//   class MyTest : public GameClient::Testing::ServiceTest {};
//   StartHost();
//   auto call = desktop.CallsOf(kReportEvent).back();  EXPECT_EQ(Entries(call), "id=java.lang.String:Hard;");
#include <gtest/gtest.h>

#include <string>

#include "backend/gamecenter/game_center_test_support.h"
#include "client/client.h"
#include "native/desktop.h"

namespace GameClient::Testing {

inline constexpr int kReportEvent = 2, kDeviceId = 5, kInitAds = 20, kIsVideoReady = 21, kShowVideo = 22,
                     kShowInter = 23, kShowBanner = 24;

// A java.util.HashMap argument as "key=type:text;" in put order.
inline std::string Entries(const Native::CallRecord& call) {
  std::string out;
  for (const auto& e : call.map) out += e.key + "=" + e.type + ":" + e.text + ";";
  return out;
}

class ServiceTest : public ZyPlugin::ZyGameCenter::Testing::GameCenterTest {
 protected:
  ServiceTest() {
    desktop.Install({std::string(ZY_SOURCE_DIR) + "/resources/native/desktop.json", nullptr});
    backend.Script(ZyPlugin::ZyGameCenter::Testing::kUpload, {ZyPlugin::ZyGameCenter::Testing::Ok()});
    backend.Script(ZyPlugin::ZyGameCenter::Testing::kAlive, {ZyPlugin::ZyGameCenter::Testing::Ok()});
  }

  // A new host, started through the real handshake.
  Client& StartHost() {
    Client::Create()->Init(nullptr);
    for (int i = 0; i < 10 && !Client::IsInited(); ++i) world().Step();
    EXPECT_TRUE(Client::IsInited());
    return *Client::Ins();
  }

  Native::Desktop& desktop = Native::Desktop::Ins();
};

}  // namespace GameClient::Testing
