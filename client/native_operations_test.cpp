/*
 * Drives the bridge module against the desktop Android side and checks what arrives there. Most
 * cases start a host through the fixture, call an operation, and then read the latest recorded
 * call by its function number to compare argument texts, types and callback ids. The tracking case
 * uses a bare module, as nothing may be sent, and the back key case goes through the input queue
 * and a component instead of calling the module.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "client/native_back_press.h"
#include "client/native_module.h"
#include "client/native_test_support.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "foundation/localization/culture_info.h"
#include "foundation/localization/localization.h"

namespace GameClient {
namespace {

using Testing::BridgeTest;
using ZyPlugin::Data::Json::JArray;
using ZyPlugin::Data::Json::JObject;

// The numbers under which the desktop side records these functions. A number without a recorded
// call yields an empty list, and back() on that is undefined, so they must stay in step with the
// settings.
constexpr int kReportEvent = 2, kLogin = 11, kOrder = 13, kQuit = 16, kUpdatePrice = 38, kNotify = 36;

// Flattens the recorded map into one string, so a single comparison covers keys, Java classes,
// value texts, order and entries that should be absent.
std::string Entries(const Native::CallRecord& call) {
  std::string out;
  for (const auto& e : call.map) out += e.key + "=" + e.type + ":" + e.text + ";";
  return out;
}

TEST_F(BridgeTest, JsonArgumentsGoAsCompactTextAndANullObjectAsAnEmptyOne) {
  NativeModule& native = StartHost();
  auto info = JObject::New({{"id", "coin_small"}, {"n", 2}});
  // Login gets a null object with a live callback, Order gets null for both; together they
  // separate the "{}" rule from the callback id rule.
  native.Login(nullptr, [](const JObject::Ptr&) {});
  native.Order(nullptr, nullptr);
  native.UpdatePrice(info);
  EXPECT_EQ(desktop.CallsOf(kLogin).back().StringArg(0), "{}");
  EXPECT_GT(SentId(kLogin, 1), 0);
  EXPECT_EQ(desktop.CallsOf(kOrder).back().StringArg(0), "{}");
  EXPECT_EQ(SentId(kOrder, 1), -1);
  EXPECT_EQ(desktop.CallsOf(kUpdatePrice).back().StringArg(0), R"({"id":"coin_small","n":2})");

  // The time is above the 32-bit range on purpose, so a narrowing anywhere on the way would change
  // the value read back.
  native.LocalNotification("Come back", "Mines wait", 1'700'000'000'000, true);
  auto notify = desktop.CallsOf(kNotify).back();
  EXPECT_EQ(notify.args.at(2).AsLong(), 1'700'000'000'000);
  EXPECT_TRUE(notify.args.at(3).AsBool());
  EXPECT_EQ(native.GetPkgType(), "desktop");
  EXPECT_NE(native.GetDeviceInfo(), nullptr);
}

TEST_F(BridgeTest, ReportEventSendsTypedJavaValuesWithDotDecimalsInEveryCulture) {
  NativeModule& native = StartHost();
  using ZyPlugin::Localization::LanguageEnum;
  std::vector<std::string> cultures;
  // German and Russian write a decimal comma, so a culture-dependent conversion of 1.5 or 0.1
  // would fail here while passing in English.
  for (LanguageEnum lang : {LanguageEnum::en, LanguageEnum::de, LanguageEnum::ru}) {
    ZyPlugin::Localization::Localization::SetLanguage(lang);
    cultures.push_back(ZyPlugin::Localization::CultureInfo::CurrentCulture().Name);
    SCOPED_TRACE(cultures.back());
    native.ReportEvent("", "Level_Success",
                       {{"id", std::string("Hard")},
                        {"time", 75},
                        {"ratio", 1.5f},
                        {"share", 0.1},
                        {"coins", int64_t{5}},
                        {"sound", true},
                        {"boards", JArray::New({1, "a"})},
                        {"none", std::any()}});
    // Every round adds one more call, and back() picks the one from the current language.
    auto call = desktop.CallsOf(kReportEvent).back();
    EXPECT_EQ(call.StringArg(0), "");
    EXPECT_EQ(call.StringArg(1), "Level_Success");
    EXPECT_EQ(Entries(call),
              "id=java.lang.String:Hard;time=java.lang.Integer:75;ratio=java.lang.Double:1.5;"
              "share=java.lang.Double:0.1;coins=java.lang.Double:5.0;sound=java.lang.Boolean:true;"
              "boards=org.json.JSONArray:[1,\"a\"];");
  }
  // Shows that the culture really changed in each round; without it the dot check could pass with
  // English used three times.
  EXPECT_EQ(cultures, (std::vector<std::string>{"en-US", "de-DE", "ru-RU"}));
  EXPECT_TRUE(world.log().Contains(Engine::LogLevel::Warning, "\"none\" has no value"));

  // With no parameters the map is still sent, only empty.
  native.ReportEvent("", "开局", {});
  EXPECT_EQ(Entries(desktop.CallsOf(kReportEvent).back()), "");
}

TEST_F(BridgeTest, RequestTrackingIsAnsweredBeforeItReturnsWithoutAskingTheAndroidSide) {
  NativeModule native;
  std::string got;
  native.RequestTracking([&](const JObject::Ptr& r) { got = r->ToString(); });
  EXPECT_EQ(got, R"({"Status":1})");
  native.RequestTracking(nullptr);
  // Covers both calls above: neither the live nor the null callback may cause any recorded call.
  EXPECT_TRUE(desktop.Calls().empty());
}

TEST_F(BridgeTest, TheBackKeyReleaseOnAndroidAsksTheAndroidSideToQuit) {
  StartHost();
  Engine::GameObject::Create("Back")->AddComponent<NativeBackPress>();
  // Input is queued and takes effect in the next step, so each key change gets a frame of its own;
  // press and release are then seen separately.
  auto key = [&](bool down) {
    Engine::Input::Queue(Engine::InputEvent::Key(Engine::KeyCode::Escape, down));
    world.Step();
  };
  // A full press and release before the platform is switched, so the later quit can only come from
  // the Android setting.
  key(true);
  key(false);
  EXPECT_TRUE(desktop.CallsOf(kQuit).empty()) << "not on Android";

  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
  key(true);
  EXPECT_TRUE(desktop.CallsOf(kQuit).empty()) << "the press is not the release";
  key(false);
  EXPECT_EQ(desktop.CallsOf(kQuit).size(), 1u);
}

}  // namespace
}  // namespace GameClient
