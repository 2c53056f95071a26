#include "client/native_module.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "client/defines.h"
#include "client/native_test_support.h"
#include "engine/platform/system_info.h"
#include "foundation/crypto/player_prefs_aes.h"

namespace GameClient {
namespace {

using Testing::BridgeTest;
using ZyPlugin::Data::Json::JObject;
using ZyPlugin::Security::PlayerPrefsAES;

constexpr int kInit = 10, kVibrator = 34, kVideo = 22, kInter = 23, kIsVideoReady = 21, kDeviceId = 5;

std::vector<int> GetFuncAsked(const Native::Desktop& desktop) {
  std::vector<int> asked;
  for (const auto& c : desktop.StaticCalls("getFunc")) asked.push_back(c.IntArg(0));
  return asked;
}

TEST_F(BridgeTest, TheClassChainIsResolvedOnceAndTheNameAskedOnEveryCall) {
  NativeModule native;
  native.Vibrator(10, 20);
  native.Vibrator(30, 40);
  EXPECT_TRUE(native.IsVideoAdsReady("revive"));

  EXPECT_EQ(desktop.StaticCalls("loadAll").size(), 1u);
  EXPECT_EQ(desktop.CallsOf(0).size(), 1u) << "the bridge object is asked for once";
  EXPECT_EQ(GetFuncAsked(desktop), (std::vector<int>{0, kVibrator, kVibrator, kIsVideoReady}));
  auto calls = desktop.CallsOf(kVibrator);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].method, Native::Desktop::MethodName(kVibrator));
  EXPECT_EQ(calls[1].IntArg(0), 30);
  EXPECT_EQ(calls[1].IntArg(1), 40);
}

TEST_F(BridgeTest, ARefusedFunctionThrowsAndRegistersNoCallback) {
  NativeModule native;
  desktop.Refuse(kInter);
  int idsBefore = NativeDelegate::cbID;
  bool called = false;
  auto cb = [&](const JObject::Ptr&) { called = true; };
  try {
    native.ShowInterAds("menu", cb, cb);
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "NativeFunc showInterAds not found");
  }
  EXPECT_TRUE(native.nativeDelegate->cbList.empty());
  EXPECT_EQ(NativeDelegate::cbID, idsBefore);
  EXPECT_TRUE(desktop.CallsOf(kInter).empty());

  try {
    NativeModule::getFunc("teleport");
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "NativeFunc teleport not found in dict");
  }
  world.Step(3);
  EXPECT_FALSE(called);
}

// Takes the handshake's login data as the login module does.
class LoginDataProbe {
 public:
  int calls = 0;
  JObject::Ptr data;

 private:
  Engine::Subscription listening_ = NativeModule::OnLoginData.Subscribe([this](JObject::Ptr d) {
    ++calls;
    data = std::move(d);
  });
};

TEST_F(BridgeTest, StartUpWaitsForTheInitAnswerAndTakesItsConfigAndLoginData) {
  LoginDataProbe login;
  desktop.Hold(kInit);
  Client::Create()->Init(nullptr);
  world.Step(30);
  EXPECT_FALSE(Client::IsInited());
  ASSERT_EQ(desktop.CallsOf(kInit).size(), 1u);
  ASSERT_EQ(desktop.CallsOf(1).size(), 1u) << "the callback proxy goes first";
  EXPECT_EQ(desktop.CallsOf(1)[0].frame, desktop.CallsOf(kInit)[0].frame);

  desktop.Answer(SentId(kInit, 0), R"({"Config":{"TypeName":"phone","is_time":300},"LoginData":{"token":"s3cr3t"}})");
  EXPECT_FALSE(Client::IsInited()) << "the answer waits a frame";
  world.Step();
  ASSERT_TRUE(Client::IsInited());
  auto& config = *Client::Ins()->Config;
  EXPECT_EQ(config.TypeName, "phone");
  EXPECT_EQ(config.IntInterval, 300);
  EXPECT_EQ(login.calls, 1);
  ASSERT_NE(login.data, nullptr);
  EXPECT_EQ(login.data->ToString(), R"({"token":"s3cr3t"})");
  for (const auto& e : world.log().Entries()) EXPECT_EQ(e.message.find("s3cr3t"), std::string::npos) << e.message;

  // "Config.Update" is listened to from the handshake on.
  desktop.PushEvent(Defines::ConfigUpdateEvent, R"({"is_time":60})");
  EXPECT_EQ(config.IntInterval, 60);
  EXPECT_EQ(config.ThirdConfig->ToString(), R"({"is_time":60})");
}

TEST_F(BridgeTest, AnInitAnswerThatIsNoObjectStillLetsStartUpGoOn) {
  struct Case {
    const char* answer;
    bool warned;
  };
  const Case cases[] = {{"not json", true}, {"[1,2]", true}, {R"({"Config":5,"LoginData":"x"})", false}, {"{}", false}};
  LoginDataProbe login;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    if (Client::Ins()) {
      Client::Ins()->Destroy();
      world.Step();
    }
    world.log().Clear();
    login.calls = 0;
    desktop.SetHandshakeAnswer(c.answer);
    Client::Create()->Init(nullptr);
    ASSERT_TRUE(StepUntilInited());
    EXPECT_EQ(Client::Ins()->Config->NativeConfig->ToString(), "{}");
    EXPECT_EQ(login.calls, 1);
    EXPECT_EQ(login.data, nullptr);
    EXPECT_EQ(world.log().Contains(Engine::LogLevel::Warning, "init answer is not a JSON object"), c.warned);
  }
}

TEST_F(BridgeTest, ACallbackRunsOneFrameAfterItsAnswerAndOnlyOnce) {
  NativeModule& native = StartHost();
  desktop.Hold(kInter);
  std::vector<std::string> got;
  native.ShowInterAds("menu", nullptr, [&](const JObject::Ptr& r) { got.push_back(r ? r->ToString() : "null"); });
  EXPECT_EQ(SentId(kInter, 1), -1);
  int id = SentId(kInter, 2);

  desktop.Answer(id, R"({"Status":true})", 1);
  desktop.Answer(id, R"({"Status":false})", 1);
  world.Step();  // the answers arrive at the start of this frame
  EXPECT_TRUE(got.empty());
  world.Step();
  EXPECT_EQ(got, (std::vector<std::string>{R"({"Status":true})"}));
  world.Step(3);
  EXPECT_EQ(got.size(), 1u);
  EXPECT_TRUE(native.nativeDelegate->cbList.empty());

  // Text that is no object reaches the callback as null; id -1 and unknown ids reach nothing.
  native.ShowVideoAds("revive", [&](const JObject::Ptr& r) { got.push_back(r ? r->ToString() : "null"); }, nullptr);
  desktop.Answer(-1, "{}");
  desktop.Answer(SentId(kVideo, 2), "{}");
  desktop.Answer(9999, "{}");
  desktop.Answer(SentId(kVideo, 1), "oops");
  world.Step();
  EXPECT_EQ(got, (std::vector<std::string>{R"({"Status":true})", "null"}));
}

TEST_F(BridgeTest, TwoCallbacksOfOneCallTakeConsecutiveIds) {
  NativeModule& native = StartHost();
  desktop.Hold(kVideo);
  auto cb = [](const JObject::Ptr&) {};
  native.ShowVideoAds("revive", cb, cb);
  EXPECT_EQ(SentId(kVideo, 2), SentId(kVideo, 1) + 1);
  EXPECT_EQ(SentId(kVideo, 2), NativeDelegate::cbID);
}

TEST_F(BridgeTest, NamedEventsRunAtOnceForEveryRegistration) {
  NativeModule& native = StartHost();
  std::vector<std::string> got;
  struct Shop {
    std::vector<std::string>* got;
    void OnResult(const JObject::Ptr& r) { got->push_back(r ? r->ToString() : "null"); }
  } shop{&got};
  native.RegisterEvent(Defines::IAPResultEvent, {&shop, &Shop::OnResult});
  native.RegisterEvent(Defines::IAPResultEvent, {&shop, &Shop::OnResult});
  desktop.PushEvent(Defines::IAPResultEvent, R"({"id":"coin"})");
  EXPECT_EQ(got, (std::vector<std::string>{R"({"id":"coin"})", R"({"id":"coin"})"}));

  got.clear();
  native.RemoveEvent(Defines::IAPResultEvent, {&shop, &Shop::OnResult});
  desktop.PushEvent(Defines::IAPResultEvent, "not json");
  desktop.PushEvent(Defines::LogoutEvent, "{}");  // nobody listens
  EXPECT_EQ(got, (std::vector<std::string>{"null"}));
}

TEST_F(BridgeTest, ALateAnswerFromBeforeARestartReachesNothing) {
  StartHost();
  desktop.Hold(kVideo);
  int oldCalls = 0, newCalls = 0;
  Client::Ins()->Native->ShowVideoAds("revive", [&](const JObject::Ptr&) { ++oldCalls; }, nullptr);
  int oldId = SentId(kVideo, 1);

  Client::Ins()->Destroy();
  world.Step();
  ASSERT_EQ(Client::Ins(), nullptr);
  world.log().Clear();
  desktop.Answer(oldId, "{}");
  EXPECT_TRUE(world.log().Contains(Engine::LogLevel::Warning, "no bridge module: callback " + std::to_string(oldId)));

  NativeModule& native = StartHost();
  auto again = [&](const JObject::Ptr&) { ++newCalls; };
  native.ShowVideoAds("revive", again, again);
  EXPECT_GT(SentId(kVideo, 1), oldId);
  desktop.Answer(oldId, "{}");
  world.Step(2);
  EXPECT_EQ(oldCalls, 0);
  EXPECT_EQ(newCalls, 0);
}

TEST_F(BridgeTest, TheDeviceIdIsStoredOnceAndComesFromThePreferenceAfterwards) {
  struct Case {
    const char* answer;
    std::string id;
  };
  const std::string engineId = Engine::SystemInfo::deviceUniqueIdentifier();
  const Case cases[] = {{" ab c-d ", "abc-d"}, {"00000000-0000-0000-0000-000000000000", engineId}, {"   ", engineId}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    InstallSettings({{"DeviceID", c.answer}});
    NativeModule::_deviceID.clear();
    PlayerPrefsAES::SetString(Defines::SettingUDID, "");
    NativeModule native;
    EXPECT_EQ(native.GetDeviceID(), c.id);
    EXPECT_EQ(PlayerPrefsAES::GetString(Defines::SettingUDID, ""), c.id);
    EXPECT_EQ(native.GetDeviceID(), c.id);
    EXPECT_EQ(desktop.CallsOf(kDeviceId).size(), 1u);
  }

  // A stored id is used without asking the Android side.
  NativeModule::_deviceID.clear();
  PlayerPrefsAES::SetString(Defines::SettingUDID, "stored-id");
  desktop.Reset();
  EXPECT_EQ(NativeModule().GetDeviceID(), "stored-id");
  EXPECT_TRUE(desktop.CallsOf(kDeviceId).empty());
}

}  // namespace
}  // namespace GameClient
