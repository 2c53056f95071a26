#include "backend/gamecenter/zy_game_center.h"

#include <gtest/gtest.h>

#include "backend/gamecenter/game_center_test_support.h"
#include "engine/platform/player_prefs.h"

namespace ZyPlugin::ZyGameCenter::Testing {
namespace {

using ZyGameCenterTest = GameCenterTest;

TEST_F(ZyGameCenterTest, FirstInitLoadsTheStoredParameterAndConfiguration) {
  struct Case {
    std::optional<std::string> param, config;
    int hbInterval;
    std::string loaded;
  } cases[] = {
      {std::nullopt, std::nullopt, 0, "{}"},
      {R"({"hbInterval":7})", R"({"is_time":300,"a":{"b":[1]}})", 7, R"({"is_time":300,"a":{"b":[1]}})"},
      {R"({"other":1})", "[1]", 0, "{}"},
      {"garbage", "not json {", 0, "{}"},
  };
  for (const Case& c : cases) {
    StartEngine();
    std::filesystem::remove_all(Path(""));
    if (c.param) Write("zygame/param", *c.param);
    if (c.config) Write("zygame/config", *c.config);
    std::vector<std::string> raised;
    auto listener = ZyGameCenter::OnConfigInited().Subscribe([&](JObject::Ptr config) { raised.push_back(config->ToString()); });
    ZyGameCenter::Init(config);
    EXPECT_EQ(ZyGameCenter::hbInterval, c.hbInterval) << c.param.value_or("none");
    EXPECT_EQ(ZyGameCenter::Config()->ToString(), c.loaded) << c.config.value_or("none");
    EXPECT_EQ(raised, std::vector<std::string>{c.loaded});
    EXPECT_TRUE(std::filesystem::is_directory(Path("zygame/event")));
  }
}

TEST_F(ZyGameCenterTest, LaterInitsReadNothingAgainButRaiseTheConfigurationAgain) {
  EXPECT_EQ(ZyGameCenter::AppConfig(), nullptr);
  Write("zygame/config", R"({"v":1})");
  int raised = 0;
  auto listener = ZyGameCenter::OnConfigInited().Subscribe([&](JObject::Ptr) { ++raised; });
  ZyGameCenter::Init(config);
  Write("zygame/config", R"({"v":2})");
  world().Step();
  ZyGameCenter::Init(config);
  EXPECT_EQ(ZyGameCenter::Config()->ToString(), R"({"v":1})");
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(ZyGameCenter::AppConfig(), config.get());
  EXPECT_EQ(Engine::FindObjectsOfType<ZyGameCenter>().size(), 1u);
  EXPECT_NE(Engine::GameObject::Find("ZyGameCenter"), nullptr);
}

TEST_F(ZyGameCenterTest, AddressesCarryEachValuePercentEncoded) {
  std::string base = backend.Origin();
  EXPECT_EQ(ZyGameCenter::BASE_URL(), base);
  EXPECT_EQ(ZyGameCenter::CheckUpdateURL(), base + "/api/update/check");
  EXPECT_EQ(ZyGameCenter::FeedBackURL(), base + "/feedback?uid=");
  ZyGameCenter::Init(config);
  EXPECT_EQ(ZyGameCenter::FeedBackURL(), base + "/feedback?appId=app-1&udid=device-1&uid=");
  config->appId = "a b&uid=x/é";
  config->udid = std::nullopt;
  EXPECT_EQ(ZyGameCenter::FeedBackURL(), base + "/feedback?appId=a%20b%26uid%3Dx%2F%C3%A9&udid=&uid=");
  unsetenv("ZY_GAMECENTER_BASE_URL");
  EXPECT_EQ(ZyGameCenter::BASE_URL(), "");  // the shipped setting: no backend
}

TEST_F(ZyGameCenterTest, TheFeedbackRedPointIsOnOnlyForATrueAnswer) {
  struct Case {
    Reply reply;
    bool on;
  } cases[] = {{Json(R"({"P":true})"), true},   {Json(R"({"P":"true"})"), true}, {Json(R"({"P":false})"), false},
               {Json(R"({"P":"yes"})"), false}, {Json("{}"), false},             {Json(R"({"E":"x","P":true})"), false},
               {Json(R"({"P":true})", 500), false}};
  std::vector<bool> before;
  ZyGameCenter::CheckFeedbackRedPoint(std::nullopt, [&](bool on) { before.push_back(on); });
  EXPECT_EQ(before, std::vector<bool>{false});
  EXPECT_TRUE(world().log().Contains(Engine::LogLevel::Error, "[ZyGameCenter] CheckFeedbackRedPoint before Init"));

  Engine::Network::SetInternetReachable(false);  // no uploads beside
  ZyGameCenter::Init(config);
  for (const Case& c : cases) {
    backend.Script("/api/feedback/redpoint", {c.reply});
    std::optional<bool> answer;
    ZyGameCenter::CheckFeedbackRedPoint("ignored", [&](bool on) { answer = on; });
    ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, c.on) << c.reply.body << " " << c.reply.status;
  }
  auto bodies = backend.Bodies("/api/feedback/redpoint");
  ASSERT_EQ(bodies.size(), std::size(cases));
  EXPECT_EQ(bodies[0]->ToString(), R"({"appId":"app-1","udid":"device-1","uid":null})");
}

TEST_F(ZyGameCenterTest, CallsBeforeTheFirstInitAreRefused) {
  ZyGameCenter::AddLog(JObject::New({{"type", "x"}}));
  EXPECT_FALSE(ZyGameCenter::SendLogs());
  EXPECT_TRUE(world().log().Contains(Engine::LogLevel::Error, "[ZyGameCenter] AddLog before Init"));
  EXPECT_TRUE(world().log().Contains(Engine::LogLevel::Error, "[ZyGameCenter] SendLogs before Init"));
  EXPECT_FALSE(Exists("zygame"));
}

TEST_F(ZyGameCenterTest, LegacyPreferencesMoveIntoFilesOnce) {
  using Engine::PlayerPrefs;
  const int64_t now = ZyGameCenter::nowTime();
  struct Case {
    std::string sessionNow;
    std::string alive;
    bool session;
  } cases[] = {
      {"abc," + std::to_string(now - 100), std::to_string(now - 50), true},
      {"abc", std::to_string(now - 50), false},
      {"abc,soon", std::to_string(now - 50), false},
      {"abc," + std::to_string(now - 100), "later", false},
      {"abc," + std::to_string(now - 100), std::to_string(now - 200), false},
  };
  for (const Case& c : cases) {
    StartEngine();
    std::filesystem::remove_all(Path(""));
    PlayerPrefs::SetInt("Zy_HB_INTERVAL", 9);
    PlayerPrefs::SetString("Zy_CONFIG", R"({"a": 1})");
    PlayerPrefs::SetString("Zy_ALIVE", c.alive);
    PlayerPrefs::SetString("Zy_SESSION_NOW", c.sessionNow);
    PlayerPrefs::SetString("Zy_SESSION_LOG", R"([{"type":"old"}])");
    ZyGameCenter::UpgradeFromOldVersion();
    EXPECT_EQ(Read("zygame/param"), R"({"hbInterval":9})");
    EXPECT_EQ(Read("zygame/config"), R"({"a": 1})");
    std::string session = R"({"se":"abc","start":)" + std::to_string(now - 100) + R"(,"last":)" + std::to_string(now - 50) + "}";
    EXPECT_EQ(Exists("zygame/session") ? Read("zygame/session") : "", c.session ? session : "") << c.sessionNow << " " << c.alive;
    EXPECT_EQ(Read("zygame/event/" + std::to_string(now)), R"([{"type":"old"}])");
    for (const char* key : {"Zy_HB_INTERVAL", "Zy_CONFIG", "Zy_ALIVE", "Zy_SESSION_NOW", "Zy_SESSION_LOG"})
      EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
  }
  // The deletions are on disk at once.
  StartEngine();
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("Zy_SESSION_LOG"));
}

TEST_F(ZyGameCenterTest, MigratedStateIsResumedByTheFirstInit) {
  const int64_t now = ZyGameCenter::nowTime();
  Engine::PlayerPrefs::SetString("Zy_ALIVE", std::to_string(now - 40));
  Engine::PlayerPrefs::SetString("Zy_SESSION_NOW", "abc," + std::to_string(now - 100));
  Engine::PlayerPrefs::SetString("Zy_SESSION_LOG", R"([{"type":"old"}])");
  ZyGameCenter::Init(config);
  auto events = StoredEvents();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0]->ToString(), R"({"type":"old"})");
  EXPECT_EQ(events[1]->ToString(), R"({"type":"close","sid":"abc","time":)" + std::to_string(now - 40) + "}");
  EXPECT_EQ((*events[2])["type"]->AsString(), "open");
}

}  // namespace
}  // namespace ZyPlugin::ZyGameCenter::Testing
