#include <gtest/gtest.h>

#include "backend/gamecenter/game_center_test_support.h"
#include "engine/platform/player_prefs.h"

namespace ZyPlugin::ZyGameCenter::Testing {
namespace {

class SessionTest : public GameCenterTest {
 protected:
  SessionTest() { Engine::Network::SetInternetReachable(false); }

  // "type@time" of every stored event, with "sid" shown as "old", "new" or the id itself.
  std::vector<std::string> Events(const std::string& oldId) const {
    std::vector<std::string> out;
    for (const auto& e : StoredEvents()) {
      std::string sid = (*e)["sid"]->OptString();
      std::string who = sid == oldId ? "old" : sid == ZyGameCenter::sessionID ? "new" : sid;
      out.push_back((*e)["type"]->AsString() + "@" + std::to_string((*e)["time"]->AsLong() - now) + ":" + who);
    }
    return out;
  }
  std::string SessionFile(const std::string& id, int64_t start, int64_t last) const {
    return R"({"se":")" + id + R"(","start":)" + std::to_string(now + start) + R"(,"last":)" + std::to_string(now + last) + "}";
  }

  const int64_t now = ZyGameCenter::nowTime();
};

TEST_F(SessionTest, InitKeepsASessionSeenAliveWithinThirtySeconds) {
  const std::string old = "0123456789abcdef0123456789abcdef";
  struct Case {
    std::optional<std::string> stored;
    std::vector<std::string> events;  // relative to now
  } cases[] = {
      {std::nullopt, {"open@0:new"}},
      {SessionFile(old, -100, -30), {}},
      {SessionFile(old, -100, -31), {"close@-31:old", "open@0:new"}},
      {SessionFile(old, -100, 10), {"open@0:new"}},    // seen alive in the future
      {SessionFile(old, -100, -101), {"open@0:new"}},  // seen before it started
      {"not json", {"open@0:new"}},
  };
  for (const Case& c : cases) {
    StartEngine();
    Engine::Network::SetInternetReachable(false);
    std::filesystem::remove_all(Path(""));
    if (c.stored) Write("zygame/session", *c.stored);
    ZyGameCenter::Init(config);
    const std::string label = c.stored.value_or("no session");
    EXPECT_EQ(Events(old), c.events) << label;
    const std::string id = ZyGameCenter::sessionID.value_or("");
    if (c.events.empty()) {
      EXPECT_EQ(id, old);
      EXPECT_EQ(Read("zygame/session"), *c.stored);
    } else {
      EXPECT_EQ(id.size(), 32u) << label;
      EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
      EXPECT_EQ(Read("zygame/session"), SessionFile(id, 0, 0)) << label;
    }
  }
}

TEST_F(SessionTest, ABackgroundPeriodOverThirtySecondsStartsANewSession) {
  ZyGameCenter::Init(config);
  const std::string first = *ZyGameCenter::sessionID;
  world().StepSeconds(5.05f);  // the alive time is written every 5 s
  EXPECT_EQ(Read("zygame/session"), SessionFile(first, 0, 5));

  world().Pause(true);
  EXPECT_EQ(Engine::PlayerPrefs::GetString("Zy_ALIVE"), std::to_string(now + 5));
  world().clock().Advance(30);
  world().Pause(false);
  EXPECT_EQ(ZyGameCenter::sessionID, first);

  world().Pause(true);
  world().clock().Advance(31);
  world().Pause(false);
  EXPECT_NE(ZyGameCenter::sessionID, first);
  EXPECT_EQ(Events(first), (std::vector<std::string>{"open@0:old", "close@5:old", "open@66:new"}));
}

TEST_F(SessionTest, ALoginOfAnotherUserClosesTheSession) {
  ZyGameCenter::Init(config);
  const std::string first = *ZyGameCenter::sessionID;
  ZyGameCenter::SetAccount("u1", "Ann");
  ZyGameCenter::SetAccount("u1", "Ann");
  EXPECT_EQ(ZyGameCenter::sessionID, first);
  ZyGameCenter::SetAccount("u2", std::nullopt);
  auto events = StoredEvents();
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[1]->ToString(), R"({"type":"login","time":)" + std::to_string(now) + R"(,"sid":")" + first + R"(","uid":"u1","name":"Ann"})");
  EXPECT_EQ(events[2]->ToString(), R"({"type":"close","sid":")" + first + R"(","time":)" + std::to_string(now) + "}");
  EXPECT_EQ(events[3]->ToString(), R"({"type":"open","sid":")" + *ZyGameCenter::sessionID + R"(","time":)" + std::to_string(now) + R"(,"uid":"u1"})");
  EXPECT_EQ((*events[4])["uid"]->AsString(), "u2");
  EXPECT_TRUE((*events[4])["name"]->IsNull());
  EXPECT_EQ(ZyGameCenter::CurUid(), "u2");
}

}  // namespace
}  // namespace ZyPlugin::ZyGameCenter::Testing
