#include "native/desktop.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include <unistd.h>

#include "engine/core/application.h"
#include "engine/core/debug.h"
#include "engine/core/test_world.h"
#include "native/device_identity.h"
#include "native/java_lang.h"
#include "native/proxy.h"

namespace Native {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// What reached the app, in order: callbacks, events, pauses.
struct Delivery {
  int frame;
  std::string what;     // "cb", "event", "pause", "resume"
  std::string name;     // callback id or event name
  std::string content;
};

class DesktopTest : public ::testing::Test {
 protected:
  static std::string RepoSettings() { return std::string(ZY_SOURCE_DIR) + "/resources/native/desktop.json"; }

  void SetUp() override { Install(RepoSettings()); }

  // Installs with a settings file and resolves the chain and the proxy as the bridge does.
  void Install(const std::string& settingsFile) {
    Desktop::Ins().Install({settingsFile, [this](const std::string& url) { urls.push_back(url); }});
    auto entry = FindClass(Desktop::Ins().PackageId() + ".AppActivity");
    entry->CallStatic("loadAll");
    bridgeClass = FindClass(entry->CallStatic("getV", {2}).AsString());
    ins = bridgeClass->CallStatic(bridgeClass->CallStatic("getFunc", {0}).AsString()).AsObject();
    auto proxy = std::make_shared<Proxy>(bridgeClass->CallStatic("getV", {3}).AsString());
    proxy->On("onCallback", {Type::Int, Type::String},
              [this](const Args& a) { Note("cb", std::to_string(a[0].AsInt()), a[1].AsString()); });
    proxy->On("onEvent", {Type::String, Type::String},
              [this](const Args& a) { Note("event", a[0].AsString(), a[1].AsString()); });
    Call(1, {proxy});
  }

  // Writes a settings file: the repository's one with `patch` laid over it.
  std::string Settings(const json& patch) {
    std::ifstream in(RepoSettings());
    json doc = json::parse(in);
    doc.merge_patch(patch);
    fs::path file = fs::temp_directory_path() / ("native_desktop_test_" + std::to_string(::getpid()) + ".json");
    std::ofstream(file) << doc.dump();
    files.push_back(file);
    return file.string();
  }
  void TearDown() override {
    Desktop::Ins().Install({RepoSettings(), nullptr});  // engine resets reread the file
    for (const auto& f : files) fs::remove(f);
  }

  Value Call(int func, const Args& args = {}) {
    return ins->Call(bridgeClass->CallStatic("getFunc", {func}).AsString(), args);
  }
  void Step(int frames = 1, float dt = 0.1f) {
    world.SetDeltaTime(dt);
    world.Step(frames);
  }
  void Note(const std::string& what, const std::string& name, const std::string& content) {
    got.push_back({Desktop::Ins().Frame(), what, name, content});
  }

  Engine::TestWorld world;
  Engine::Subscription pauses = Engine::Application::pauseEvent().Subscribe(
      [this](bool paused) { Note(paused ? "pause" : "resume", "", ""); });
  ClassRef bridgeClass;
  ObjectRef ins;
  std::vector<Delivery> got;
  std::vector<std::string> urls;
  std::vector<fs::path> files;
};

TEST_F(DesktopTest, EveryFunctionNumberHasItsOwnMethod) {
  std::set<std::string> names;
  for (int func = 0; func <= 52; ++func) {
    Value name = bridgeClass->CallStatic("getFunc", {func});
    bool unused = func == 7 || func == 8 || func == 9 || func == 51;
    EXPECT_EQ(name.IsNull(), unused) << func;
    if (!name.IsNull()) names.insert(name.AsString());
  }
  EXPECT_EQ(names.size(), 49u);
  EXPECT_EQ(Desktop::MethodName(23), bridgeClass->CallStatic("getFunc", {23}).AsString());
}

TEST_F(DesktopTest, CallsThatDoNotFitFailAsOnThePhone) {
  EXPECT_THROW(Call(10, {std::int64_t{1}}), JavaException);  // init takes an int
  EXPECT_THROW(Call(22, {"", 1}), JavaException);             // showVideoAds takes three arguments
  EXPECT_THROW(ins->Call("showInterAds", {"", 1, 2}), JavaException);  // the app's name, not the method's
  EXPECT_THROW(Call(2, {"", "Level_Start", "not a map"}), JavaException);
  EXPECT_THROW(Call(1, {std::make_shared<Proxy>("com.other.Listener")}), JavaException);
  Desktop::Ins().Reset();
  EXPECT_THROW(bridgeClass->CallStatic(Desktop::MethodName(0)), JavaException);  // loadAll first
}

TEST_F(DesktopTest, HandshakeAnswersOneFrameLater) {
  Call(10, {1});
  EXPECT_TRUE(got.empty());
  Step();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].frame, 1);
  EXPECT_EQ(got[0].name, "1");
  json answer = json::parse(got[0].content);
  EXPECT_EQ(answer["Config"]["TypeName"], "desktop");
  EXPECT_FALSE(answer.contains("LoginData"));
  Step(3);
  EXPECT_EQ(got.size(), 1u);
}

TEST_F(DesktopTest, HandshakeLoginDataReachesTheAppButNeverTheLog) {
  Install(Settings({{"Handshake", {{"LoginData", {{"openid", "p1"}, {"token", "secret-token"}}}}},
                    {"Answers", {{"login", {{"token", "secret-login"}}}}}}));
  Engine::LogCapture log;
  Call(10, {1});
  Call(11, {"{}", 2});
  Step();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(json::parse(got[0].content)["LoginData"]["token"], "secret-token");
  EXPECT_EQ(json::parse(got[1].content)["token"], "secret-login");
  EXPECT_FALSE(log.Contains("secret"));

  Desktop::Ins().SetHandshakeAnswer("not json");
  Call(10, {3});
  Step();
  EXPECT_EQ(got.back().content, "not json");
}

TEST_F(DesktopTest, RewardedVideoPausesTheAppWhileItShows) {
  EXPECT_TRUE(Call(21, {""}).AsBool());
  Call(22, {"", 4, 5});
  Step(5, 0.5f);  // the settings' video runs 1.5 s
  std::vector<std::string> seen;
  for (const auto& d : got) seen.push_back(std::to_string(d.frame) + " " + d.what + " " + d.name);
  EXPECT_EQ(seen, (std::vector<std::string>{"1 cb 4", "1 pause ", "3 resume ", "3 cb 5"}));
  EXPECT_EQ(json::parse(got.back().content)["Status"], true);
}

TEST_F(DesktopTest, AdsThatAreNotReadyFinishWithoutPausing) {
  Install(Settings({{"Ads", {{"Video", {{"Ready", false}}}, {"Inter", {{"Ready", false}}}}}}));
  EXPECT_FALSE(Call(21, {""}).AsBool());
  Call(22, {"", 1, 2});
  Call(23, {"", -1, 3});
  Step(30);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].name, "2");
  EXPECT_EQ(got[1].name, "3");
  EXPECT_EQ(json::parse(got[1].content)["Status"], false);
}

TEST_F(DesktopTest, ScriptRefusesHoldsAndAnswersOnChosenFrames) {
  auto& desktop = Desktop::Ins();
  desktop.Refuse(23);
  EXPECT_EQ(bridgeClass->CallStatic("getFunc", {23}).AsString(), "");

  desktop.Hold(11);
  Call(11, {"{}", 7});
  Call(11, {"{}", 8});
  Step(5);
  EXPECT_TRUE(got.empty());  // held: never answered
  auto logins = desktop.CallsOf(11);
  ASSERT_EQ(logins.size(), 2u);
  EXPECT_EQ(logins[0].IntArg(1), 7);
  desktop.Answer(logins[0].IntArg(1), R"({"n":1})", 1);
  desktop.Answer(logins[0].IntArg(1), R"({"n":2})", 3);
  Step(3);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].frame, 6);
  EXPECT_EQ(got[1].frame, 8);
  EXPECT_EQ(got[1].content, R"({"n":2})");

  desktop.PushEvent("Config.Update", R"({"is_time":300})");
  EXPECT_EQ(got.back().what, "event");  // at once
  EXPECT_EQ(got.back().name, "Config.Update");

  desktop.Reset();
  EXPECT_TRUE(desktop.Calls().empty());
  Engine::LogCapture log;
  desktop.Answer(7, "{}");
  EXPECT_EQ(got.size(), 3u);  // no callback proxy after a reset
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "dropped"));
}

TEST_F(DesktopTest, RecordsTheJavaTypeOfEveryReportedValue) {
  auto map = New("java.util.HashMap", {4});
  auto put = [&](const char* key, const char* cls, const char* text) {
    map->Call("put", {New("java.lang.String", {key}), New(cls, {text})});
  };
  put("id", "java.lang.String", "Hard");
  put("time", "java.lang.Integer", "75");
  put("ratio", "java.lang.Double", "0.5");
  put("on", "java.lang.Boolean", "True");
  put("list", "org.json.JSONArray", "[1, 2]");
  Call(2, {"", "Level_Success", map});
  auto calls = Desktop::Ins().CallsOf(2);
  ASSERT_EQ(calls.size(), 1u);
  std::vector<std::string> entries;
  for (const auto& e : calls[0].map) entries.push_back(e.key + " " + e.type + " " + e.text);
  EXPECT_EQ(entries, (std::vector<std::string>{"id java.lang.String Hard", "time java.lang.Integer 75",
                                                "ratio java.lang.Double 0.5", "on java.lang.Boolean true",
                                                "list org.json.JSONArray [1,2]"}));
  EXPECT_EQ(calls[0].StringArg(1), "Level_Success");
  EXPECT_EQ(Desktop::Ins().StaticCalls("loadAll").size(), 1u);
}

TEST_F(DesktopTest, StoreSellsRestoresAndPrices) {
  Install(Settings({{"Store", {{"Products", {{"coin_small", {{"Pays", false}}}}}}}}));
  Call(13, {json{{"storeID", "remove_ads"}, {"type", 1}, {"count", 1}, {"uid", "u1"}}.dump(), 1});
  Call(13, {json{{"storeID", "coin_small"}, {"type", 0}}.dump(), 2});
  Call(14, {json{{"storeID", "vip_month"}}.dump(), 3});
  Step();
  Call(14, {json{{"storeID", "remove_ads"}}.dump(), 4});
  Call(40, {json{{"storeID", "vip_month"}}.dump(), 5});
  Call(38, {json{{"coin_large", 0}, {"unknown", 0}}.dump()});
  Step();
  std::vector<std::string> seen;
  for (const auto& d : got) seen.push_back(d.what + " " + d.name + " " + d.content);
  ASSERT_EQ(seen.size(), 7u);
  EXPECT_EQ(json::parse(got[0].content)["Status"], true);
  EXPECT_EQ(got[1].what + " " + got[1].name, "event IAP.Result");
  EXPECT_EQ(seen[2], "cb 2 ");  // not paid: no object
  EXPECT_EQ(seen[3], "cb 3 ");  // never bought: nothing to restore
  EXPECT_EQ(json::parse(got[4].content)["storeID"], "remove_ads");  // bought above
  EXPECT_EQ(json::parse(got[5].content)["IsAvailable"], false);
  EXPECT_EQ(seen[6], R"(event IAP.Update {"coin_large":"$4.99"})");
}

TEST_F(DesktopTest, WebViewsOpenOnlyWebAddresses) {
  Engine::LogCapture log;
  Call(17, {"https://example.com/licence.html?data=secret"});
  Call(17, {"HTTP://example.com/"});
  Call(17, {"file:///etc/passwd"});
  Call(17, {nullptr});
  EXPECT_EQ(urls, (std::vector<std::string>{"https://example.com/licence.html?data=secret", "HTTP://example.com/"}));
  EXPECT_FALSE(log.Contains("secret"));
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2u);
}

TEST_F(DesktopTest, DeviceIdIsStableAndHidesTheMachineId) {
  if (MachineId().empty()) GTEST_SKIP() << "no machine id here";
  std::string id = Call(5).AsString();
  EXPECT_EQ(id, Call(5).AsString());
  ASSERT_EQ(id.size(), 36u) << id;
  for (size_t i = 0; i < id.size(); ++i) {
    bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    EXPECT_TRUE(dash ? id[i] == '-' : std::isxdigit(static_cast<unsigned char>(id[i])) && !std::isupper(id[i])) << id;
  }
  EXPECT_EQ(id.find(MachineId().substr(0, 8)), std::string::npos);
  EXPECT_NE(DerivedDeviceId("abc", "one"), DerivedDeviceId("abc", "two"));
  EXPECT_EQ(DerivedDeviceId("", "one"), "");

  Install(Settings({{"DeviceID", "fixed-id"}, {"DeviceInfo", {{"model", "TV box"}}}}));
  EXPECT_EQ(Call(5).AsString(), "fixed-id");
  json info = json::parse(Call(6).AsString());
  EXPECT_EQ(info["model"], "TV box");
  EXPECT_EQ(info["os"], "Linux");
}

}  // namespace
}  // namespace Native
