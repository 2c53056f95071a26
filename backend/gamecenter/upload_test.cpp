#include <gtest/gtest.h>

#include <numeric>

#include "backend/gamecenter/game_center_test_support.h"

namespace ZyPlugin::ZyGameCenter::Testing {
namespace {

class UploadTest : public GameCenterTest {
 protected:
  // A running session, so Init writes no event of its own.
  void KeepSession() {
    const std::string n = std::to_string(now);
    Write("zygame/session", R"({"se":"s1","start":)" + n + R"(,"last":)" + n + "}");
  }
  static JObject::Ptr Event(int n) { return JObject::New({{"type", "t"}, {"n", n}}); }
  static std::string Events(int from, int to) {
    auto list = JArray::New();
    for (int i = from; i < to; ++i) list->Add(Event(i));
    return list->ToString();
  }
  // The "n" of every event the backend received from its `from`th upload on, in order.
  std::vector<int> Received(size_t from = 0) const {
    std::vector<int> ns;
    auto bodies = backend.Bodies(kUpload);
    for (size_t i = from; i < bodies.size(); ++i)
      for (const auto& e : *bodies[i]->Get("logs")->AsArray()) ns.push_back((*e)["n"]->OptInt(-1));
    return ns;
  }
  bool UploadsDone(size_t requests) {
    return StepUntil([&] { return backend.server().Requests(kUpload).size() >= requests && !ZyGameCenter::isSendingLog; });
  }

  const int64_t now = ZyGameCenter::nowTime();
};

TEST_F(UploadTest, AFileIsSentInBatchesOfFifty) {
  struct Case {
    int events;
    std::vector<int> batches;
  } cases[] = {{50, {50}}, {51, {50, 1}}, {120, {50, 50, 20}}};
  for (const Case& c : cases) {
    StartEngine();
    std::filesystem::remove_all(Path(""));
    backend.Script(kUpload, {Ok()});
    KeepSession();
    Write("zygame/event/1000", Events(0, c.events));
    size_t before = backend.server().Requests(kUpload).size();
    ZyGameCenter::Init(config);
    for (size_t i = 0; i < c.batches.size(); ++i) {
      ASSERT_TRUE(UploadsDone(before + i + 1)) << c.events;
      auto body = backend.Bodies(kUpload).back();
      EXPECT_EQ(body->Keys(), (std::vector<std::string>{"logs", "time"}));
      EXPECT_EQ(body->Get("logs")->Count(), c.batches[i]) << c.events << " batch " << i;
      EXPECT_EQ((*body->Get("logs"))[0]->Get("n")->AsInt(), 50 * static_cast<int>(i));
      int left = c.events - 50 * static_cast<int>(i + 1);
      EXPECT_EQ(Exists("zygame/event/1000"), left > 0) << c.events;
      if (left > 0) {
        EXPECT_EQ(Read("zygame/event/1000"), Events(50 * static_cast<int>(i + 1), c.events));
      }
      world().StepSeconds(6);
    }
    EXPECT_EQ(backend.server().Requests(kUpload).size(), before + c.batches.size());
  }
}

TEST_F(UploadTest, EventsAddedDuringAnUploadWaitInThePendingFile) {
  struct Case {
    std::string name;
    Reply reply;
  } cases[] = {{"delivered", {.body = R"({"P":{}})", .holdAfter = 0}}, {"failed", Reply::Stall()}};
  for (const Case& c : cases) {
    StartEngine();
    std::filesystem::remove_all(Path(""));
    backend.Script(kUpload, {c.reply});
    KeepSession();
    Write("zygame/event/1000", Events(0, 3));
    const size_t before = backend.server().Requests(kUpload).size();
    ZyGameCenter::Init(config);
    ASSERT_TRUE(StepUntil([&] { return backend.server().Requests(kUpload).size() == before + 1; })) << c.name;
    ASSERT_TRUE(ZyGameCenter::isSendingLog);
    ZyGameCenter::AddLog(Event(3));
    ZyGameCenter::AddLog(Event(4));
    EXPECT_EQ(Read("zygame/event/pending"), Events(3, 5)) << c.name;
    EXPECT_EQ(Read("zygame/event/1000"), Events(0, 3)) << c.name;
    if (c.name == "delivered") backend.server().Release(kUpload);
    else requestClock->Advance(31);  // the idle time-out ends the stalled request
    ASSERT_TRUE(StepUntil([&] { return !ZyGameCenter::isSendingLog; })) << c.name;
    EXPECT_FALSE(Exists("zygame/event/pending")) << c.name;
    auto stored = JArray::New();
    for (const auto& e : StoredEvents()) stored->Add(e);
    EXPECT_EQ(stored->ToString(), c.name == "delivered" ? Events(3, 5) : Events(0, 5)) << c.name;
  }
}

TEST_F(UploadTest, NoEventIsLostWhileTheBackendFails) {
  std::string down;
  {
    Backend gone;
    down = gone.Origin();
  }
  struct Case {
    std::string name;
    Reply reply;
  } cases[] = {{"down", {}},
               {"garbage", Reply::Text("<html>captive portal</html>")},
               {"array", Json("[]")},
               {"error status", Json(R"({"P":{}})", 500)},
               {"closed", Reply::Close()}};
  for (const Case& c : cases) {
    StartEngine();
    std::filesystem::remove_all(Path(""));
    if (c.name == "down") setenv("ZY_GAMECENTER_BASE_URL", down.c_str(), 1);
    backend.Script(kUpload, {c.reply});
    KeepSession();
    ZyGameCenter::Init(config);
    for (int i = 0; i < 60; ++i) ZyGameCenter::AddLog(Event(i));
    for (size_t attempt = 1; attempt <= 3; ++attempt) {
      ASSERT_TRUE(StepUntil([&] { return world().log().Count(Engine::LogLevel::Error) >= attempt; })) << c.name;
      world().StepSeconds(6);
    }
    ASSERT_TRUE(StepUntil([&] { return !ZyGameCenter::isSendingLog; }));
    EXPECT_EQ(StoredEvents().size(), 60u) << c.name;
    EXPECT_TRUE(world().log().Contains(Engine::LogLevel::Error, "[ZyGameCenter] Report failed: ")) << c.name;
    EXPECT_FALSE(world().log().Contains("Report error")) << c.name;

    // The backend is back: everything arrives once, in order.
    setenv("ZY_GAMECENTER_BASE_URL", backend.Origin().c_str(), 1);
    backend.Script(kUpload, {Ok()});
    const size_t failed = backend.Bodies(kUpload).size();
    ASSERT_TRUE(StepUntil([&] {
      world().StepSeconds(1);
      return ZyGameCenter::GetLogFileIdList().empty() && !ZyGameCenter::isSendingLog;
    })) << c.name;
    std::vector<int> delivered = Received(failed), expected(60);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(delivered, expected) << c.name;
  }
}

TEST_F(UploadTest, ObjectRepliesSetTheHeartbeatAndTheConfiguration) {
  backend.Script(kUpload, {Json(R"({"P":{"hbTime":2,"config":{"is_time":300}}})"), Ok()});
  backend.Script(kAlive, {Ok()});
  std::vector<std::string> raised;
  auto listener = ZyGameCenter::OnConfigInited().Subscribe([&](JObject::Ptr c) { raised.push_back(c->ToString()); });
  ZyGameCenter::Init(config);  // a new session: its open event needs the app's identity
  ASSERT_TRUE(UploadsDone(1));
  auto body = backend.Bodies(kUpload)[0];
  EXPECT_EQ(body->Keys(), (std::vector<std::string>{"logs", "time", "appId", "pkgType", "pkgVersion", "udid", "info"}));
  const std::string text = body->ToString();
  EXPECT_EQ(text.substr(text.find(R"(],"time")") + 2),
            R"("time":)" + std::to_string(now) +
                R"(,"appId":"app-1","pkgType":"google","pkgVersion":"12.-1","udid":"device-1","info":{"model":"desk"}})");
  EXPECT_EQ(ZyGameCenter::hbInterval, 2);
  EXPECT_EQ(Read("zygame/param"), R"({"hbInterval":2})");
  EXPECT_EQ(Read("zygame/config"), R"({"is_time":300})");
  EXPECT_EQ(raised, (std::vector<std::string>{"{}", R"({"is_time":300})"}));

  world().StepSeconds(2.1f);
  ASSERT_TRUE(StepUntil([&] { return backend.Bodies(kAlive).size() == 1; }));
  EXPECT_EQ(backend.Bodies(kAlive)[0]->ToString(), R"({"sessionId":")" + *ZyGameCenter::sessionID + R"("})");

  // A reply without "hbTime" turns the heartbeat off; the configuration stays.
  ZyGameCenter::AddLog(Event(1));
  world().StepSeconds(6);
  ASSERT_TRUE(UploadsDone(2));
  EXPECT_EQ(ZyGameCenter::hbInterval, 0);
  EXPECT_EQ(Read("zygame/param"), R"({"hbInterval":0})");
  EXPECT_EQ(raised.back(), R"({"is_time":300})");
  size_t beats = backend.server().Requests(kAlive).size();
  world().StepSeconds(5);
  EXPECT_EQ(backend.server().Requests(kAlive).size(), beats);
}

TEST_F(UploadTest, AServerErrorDropsTheBatchAndAnOpenEventWaitsForAnAppId) {
  backend.Script(kUpload, {Json(R"({"E":"quota"})")});
  config->appId = "";
  ZyGameCenter::Init(config);
  world().StepSeconds(3);
  EXPECT_TRUE(backend.server().Requests(kUpload).empty());
  EXPECT_TRUE(world().log().Contains(Engine::LogLevel::Error, "[ZyGameCenter] Report failed: AppID is null"));
  EXPECT_EQ(StoredEvents().size(), 1u);

  int raised = 0;
  auto listener = ZyGameCenter::OnConfigInited().Subscribe([&](JObject::Ptr) { ++raised; });
  config->appId = "app-2";
  ASSERT_TRUE(UploadsDone(1));
  EXPECT_EQ(backend.Bodies(kUpload)[0]->Get("appId")->AsString(), "app-2");
  EXPECT_TRUE(world().log().Contains(Engine::LogLevel::Error, "[ZyGameCenter] Report error: quota"));
  EXPECT_TRUE(ZyGameCenter::GetLogFileIdList().empty());
  EXPECT_EQ(raised, 0);
}

TEST_F(UploadTest, FilesStartedWithinOneSecondGetConsecutiveNumbers) {
  Engine::Network::SetInternetReachable(false);
  ZyGameCenter::Init(config);
  for (int i = 0; i < 100; ++i) ZyGameCenter::AddLog(Event(i));
  EXPECT_EQ(ZyGameCenter::GetLogFileIdList(), (std::vector<int64_t>{now, now + 1, now + 2}));
  EXPECT_EQ(StoredEvents().size(), 101u);
  EXPECT_EQ(ZyGameCenter::curLogFile, Path("zygame/event/" + std::to_string(now + 2)));
}

}  // namespace
}  // namespace ZyPlugin::ZyGameCenter::Testing
