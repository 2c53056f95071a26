/*
 * Drives the events through a started host and reads back the report calls that the desktop
 * platform recorded. The fixture starts the host in its constructor, so a test body can trigger at
 * once. Calls add up within a test, hence the checks on running totals and on the latest call.
 * Argument 1 of a call carries the event id, and Entries turns its pairs into one comparable text.
 */
#include "services/analytics/stat_event.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/json/json.h"
#include "services/analytics/service_test_support.h"

namespace GameClient {
namespace {

using ZyPlugin::Data::Json::JArray;
using ZyPlugin::Data::Json::JObject;

class StatEventTest : public Testing::ServiceTest {
 protected:
  StatEventTest() { StartHost(); }

  size_t Reports() const { return desktop.CallsOf(Testing::kReportEvent).size(); }
  // Needs at least one recorded report, since back() on an empty list is undefined. The record is
  // returned by value and so stays usable after later triggers.
  Native::CallRecord Last() const { return desktop.CallsOf(Testing::kReportEvent).back(); }
};

TEST_F(StatEventTest, EveryEventReachesTheAndroidSideUnderItsIdOnTheEmptyPlatform) {
  // Written out again instead of being taken from All(), so that a renamed, dropped or moved event
  // fails here.
  const std::vector<std::string> ids = {
      "开局", "复活", "点击成就", "进入新手引导", "通过新手引导", "跳过新手引导", "点击分享", "点击排行榜",
      "Level_Start", "Level_Success", "Level_Failed", "Level_Start_Again", "Level_revive",
      "Level_Start_Easy", "Level_Success_Easy", "Level_Start_Normal", "Level_Success_Normal",
      "Level_Start_Hard", "Level_Success_Hard", "Level_Start_Expert", "Level_Success_Expert",
      "Ad_Reward_Reopen_Click", "Ad_Reward_Reopen_Finish", "Ad_Is_Play", "Ad_Is_Replay_Play",
      "Ad_Is_Back_Play", "Ad_Is_Win_Play", "Ad_Is_fail_Reopen_Play", "Setting_Function_Open",
      "Setting_Function_Close"};
  // Has to end the test on a mismatch, because the loop indexes All() with the positions of `ids`.
  ASSERT_EQ(StatEvent::All().size(), ids.size());
  for (size_t i = 0; i < ids.size(); ++i) {
    SCOPED_TRACE(ids[i]);
    EXPECT_EQ(StatEvent::All()[i]->id(), ids[i]);
    EXPECT_EQ(StatEvent::Find(ids[i]), StatEvent::All()[i]);
    StatEvent::All()[i]->Trigger();
    // One trigger makes exactly one report: after the event at index 2 the total is 3. Last() then
    // surely reads this round's call.
    ASSERT_EQ(Reports(), i + 1);
    EXPECT_EQ(Last().StringArg(0), "");
    EXPECT_EQ(Last().StringArg(1), ids[i]);
    EXPECT_EQ(Testing::Entries(Last()), "") << "no pairs: an empty map";
  }
  // Addresses are compared, so the named member and the table entry must be one object, not two
  // with equal ids.
  EXPECT_EQ(&StatEvent::Level_Success, StatEvent::Find("Level_Success"));
  EXPECT_EQ(&StatEvent::开局, StatEvent::All().front());
}

TEST_F(StatEventTest, ValuesKeepTheirKindsAndOrderOrBecomeTheirText) {
  struct Case {
    const char* name;
    std::vector<std::any> args;
    std::string entries;
  };
  // Expected texts read key=class:value; in argument order. An int stays an Integer, while the
  // int64_t 5 arrives as the Double 5.0. The fractions 1.5 and 0.25 are exact in binary, so
  // widening the float leaves its text unchanged.
  const std::vector<Case> cases = {
      {"level result", {"id", "Hard", "time", 75}, "id=java.lang.String:Hard;time=java.lang.Integer:75;"},
      {"text keys", {std::string("id"), std::string("Easy")}, "id=java.lang.String:Easy;"},
      {"bool as text", {"on", true, "off", false}, "on=java.lang.String:True;off=java.lang.String:False;"},
      {"other numbers unchanged", {"l", int64_t{5}, "f", 1.5f, "u", uint32_t{7}, "d", 0.25},
       "l=java.lang.Double:5.0;f=java.lang.Double:1.5;u=java.lang.Double:7.0;d=java.lang.Double:0.25;"},
      {"json as its text", {"arr", JArray::New({1, "a"}), "obj", JObject::New({{"k", true}})},
       "arr=java.lang.String:[1,\"a\"];obj=java.lang.String:{\"k\":true};"},
      {"setting keys as given", {"name:", "音效"}, "name:=java.lang.String:音效;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StatEvent::Level_Success.Trigger(c.args);
    EXPECT_EQ(Last().StringArg(1), "Level_Success");
    EXPECT_EQ(Testing::Entries(Last()), c.entries);
  }
}

TEST_F(StatEventTest, BadArgumentsReportNothing) {
  // An odd count is dropped silently.
  StatEvent::Level_Start.Trigger({"id"});
  EXPECT_EQ(Reports(), 0u);
  EXPECT_EQ(world().log().Count(Engine::LogLevel::Error), 0u);

  struct Case {
    const char* name;
    std::vector<std::any> args;
    const char* error;
  };
  // Positions count keys and values together from 0, so the 3 in {"id", "Hard", 3, "x"} is
  // argument 2. The last row gives its key once as a literal and once as std::string: repeats are
  // found by text, whatever the type.
  const std::vector<Case> cases = {
      {"a number as key", {"id", "Hard", 3, "x"}, "argument 2 is no key text"},
      {"a null key", {nullptr, "x"}, "argument 0 is no key text"},
      {"a null text key", {static_cast<const char*>(nullptr), "x"}, "argument 0 is no key text"},
      {"a repeated key", {"id", "Hard", std::string("id"), "Easy"}, "\"id\" is given twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The two null rows expect the same message, so one left over from the row before would hide a
    // missing error.
    world().log().Clear();
    StatEvent::Level_Start.Trigger(c.args);
    EXPECT_EQ(Reports(), 0u);
    EXPECT_TRUE(world().log().Contains(Engine::LogLevel::Error, c.error));
  }
}

TEST_F(StatEventTest, ALevelResultKeepsItsTextAndItsNumber) {
  StatEvent::Level_Failed.Trigger({std::string("id"), std::string("Normal"), std::string("time"), 12});
  EXPECT_EQ(Last().StringArg(1), "Level_Failed");
  EXPECT_EQ(Testing::Entries(Last()), "id=java.lang.String:Normal;time=java.lang.Integer:12;");
}

}  // namespace
}  // namespace GameClient
