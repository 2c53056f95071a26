#include <gtest/gtest.h>

#include "backend/gamecenter/game_center_test_support.h"

namespace ZyPlugin::ZyGameCenter::Testing {
namespace {

using StoredFilesTest = GameCenterTest;

JObject::Ptr Event(int n) { return JObject::New({{"type", "t"}, {"n", n}}); }
std::string Events(int from, int to) {
  auto list = JArray::New();
  for (int i = from; i < to; ++i) list->Add(Event(i));
  return list->ToString();
}

std::vector<std::string> Warnings(Engine::LogCapture& log) {
  std::vector<std::string> lines;
  for (const auto& e : log.Entries())
    if (e.level == Engine::LogLevel::Warning) lines.push_back(e.message);
  return lines;
}

TEST_F(StoredFilesTest, ADamagedFileIsLoggedByNameAndResetOrMovedAside) {
  const std::string secret = "{\"udid\":\"secret-device\"";  // cut short: no JSON
  const std::string later = std::to_string(ZyGameCenter::nowTime() + 100);
  struct Case {
    std::string file, text;
    bool movedAside;
    std::function<void()> check;  // what was reset, after Init
  } cases[] = {
      {"zygame/session", secret, false,
       [&] {
         auto session = JObject::Parse(Read("zygame/session"));
         EXPECT_EQ((*session)["se"]->AsString(), *ZyGameCenter::sessionID);
       }},
      {"zygame/param", "[7]", false, [] { EXPECT_EQ(ZyGameCenter::hbInterval, 0); }},
      {"zygame/config", secret, false, [] { EXPECT_EQ(ZyGameCenter::Config()->ToString(), "{}"); }},
      {"zygame/event/" + later, secret, true,
       [&] { EXPECT_NE(ZyGameCenter::curLogFile, Path("zygame/event/" + later)); }},
      {"zygame/event/pending", "{\"not\":\"an array\"}", true,
       [] { EXPECT_EQ(ZyGameCenter::pendingList()->Count(), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    StartEngine();
    std::filesystem::remove_all(Path(""));
    Write(c.file, c.text);
    ZyGameCenter::Init(config);
    std::string told = c.movedAside ? c.file + " is damaged; moved aside to " + c.file + ".damaged"
                                    : c.file + " is damaged; its values are reset";
    EXPECT_EQ(Warnings(world().log()), std::vector<std::string>{"[ZyGameCenter] " + told});
    for (const auto& e : world().log().Entries()) EXPECT_EQ(e.message.find("secret"), std::string::npos) << e.message;
    if (c.movedAside) {
      EXPECT_FALSE(Exists(c.file));
      EXPECT_EQ(Read(c.file + ".damaged"), c.text);
    }
    c.check();
  }
}

TEST_F(StoredFilesTest, AnUploadSkipsADamagedFileAndSendsTheNext) {
  backend.Script(kUpload, {Ok()});
  Write("zygame/event/1000", "garbage");
  Write("zygame/event/1001", Events(0, 2));
  Write("zygame/event/9000000000", Events(2, 3));  // newest: where Init adds its events
  ZyGameCenter::Init(config);
  ASSERT_TRUE(StepUntil([&] { return backend.server().Requests(kUpload).size() == 1 && !ZyGameCenter::isSendingLog; }));
  EXPECT_EQ(backend.Bodies(kUpload)[0]->Get("logs")->ToString(), Events(0, 2));
  EXPECT_EQ(Read("zygame/event/1000.damaged"), "garbage");
  EXPECT_FALSE(Exists("zygame/event/1001"));
  EXPECT_TRUE(world().log().Contains(Engine::LogLevel::Warning, "zygame/event/1000 is damaged"));
}

TEST_F(StoredFilesTest, WithoutAnAddressEventsStayOnDiskUpToABoundedBacklog) {
  setenv("ZY_GAMECENTER_BASE_URL", "", 1);
  const size_t limit = ZyGameCenter::LOG_FILE_LIMIT;
  const std::string full = Events(0, ZyGameCenter::LOG_BATCH_LIMIT);
  for (size_t i = 1; i <= limit + 5; ++i) Write("zygame/event/" + std::to_string(i), full);
  ZyGameCenter::Init(config);  // the newest is full: a new current file takes the open event
  auto ids = ZyGameCenter::GetLogFileIdList();
  ASSERT_EQ(ids.size(), limit);
  EXPECT_EQ(ids.front(), 7);  // 1 to 6 dropped, leaving room for the current file
  EXPECT_EQ(Warnings(world().log()), std::vector<std::string>{"[ZyGameCenter] more than 200 event files: dropped the 6 oldest"});

  world().log().Clear();
  for (int i = 1; i < ZyGameCenter::LOG_BATCH_LIMIT; ++i) ZyGameCenter::AddLog(Event(i));
  std::string current = ZyGameCenter::curLogFile;
  ZyGameCenter::AddLog(Event(50));  // the current file is full: the next one starts
  ids = ZyGameCenter::GetLogFileIdList();
  EXPECT_EQ(ids.size(), limit);
  EXPECT_EQ(ids.front(), 8);
  EXPECT_EQ(JArray::Parse(ZyPlugin::Testing::ReadAll(current))->Count(), ZyGameCenter::LOG_BATCH_LIMIT);
  EXPECT_EQ(Warnings(world().log()).size(), 1u);

  world().StepSeconds(20);  // upload checks run, but nothing goes out
  EXPECT_EQ(ZyGameCenter::GetLogFileIdList().size(), limit);
  EXPECT_TRUE(backend.server().Requests().empty());
  EXPECT_EQ(world().log().Count(Engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace ZyPlugin::ZyGameCenter::Testing
