/*
 * Drives the module through a started host, pausing and resuming the test world and counting the
 * native calls that the desktop records. The last test needs no host: it sets the clock and the
 * zone and checks how NotificationTime turns its fields into Unix milliseconds.
 */
#include "services/notifications/notification_module.h"

#include <gtest/gtest.h>

#include "services/analytics/service_test_support.h"

namespace GameClient {
namespace {

constexpr int kLocalNotification = 36, kCleanNotification = 37;
// 2024-03-10 20:15:45 UTC.
constexpr int64_t kNow = 1710101745;

class NotificationModuleTest : public Testing::ServiceTest {
 protected:
  size_t Posted() const { return desktop.CallsOf(kLocalNotification).size(); }
  size_t Cleaned() const { return desktop.CallsOf(kCleanNotification).size(); }
};

TEST_F(NotificationModuleTest, StartAndResumeCancelAndAPauseWithNothingListedPostsNothing) {
  Client* host = Client::Create();
  host->Init(nullptr);
  // Start-up has not been stepped yet, so the module has not subscribed and neither event may
  // reach the bridge.
  world().Pause(true);
  world().Pause(false);
  EXPECT_EQ(Cleaned() + Posted(), 0u) << "no call before start-up";

  // The bound makes a start-up that never completes fail at the assertion below instead of looping
  // forever.
  for (int i = 0; i < 10 && !Client::IsInited(); ++i) world().Step();
  ASSERT_TRUE(Client::IsInited());
  ASSERT_NE(host->Notification, nullptr);
  // This one call is the Clean in Init; the resume further down adds the second.
  EXPECT_EQ(Cleaned(), 1u) << "cancelled at start";

  world().Pause(true);
  EXPECT_EQ(Posted(), 0u);
  world().Pause(false);
  EXPECT_EQ(Cleaned(), 2u) << "cancelled on resume";
}

TEST_F(NotificationModuleTest, APausePostsEveryListedNotificationDaily) {
  Client& host = StartHost();
  world().clock().SetUnixSeconds(kNow);
  world().clock().SetUtcOffset(8 * 3600);
  auto evening = std::make_shared<NotificationInfo>(NotificationInfo{"Mines", "Come back", {}});
  evening->Time.Hour = 20;
  auto soon = std::make_shared<NotificationInfo>(NotificationInfo{"Soon", "A minute", {}});
  soon->Time.AddSecond = 60;
  // evening is added again after soon, so the check must search the whole list and not just its
  // last element.
  host.Notification->AddRepeat(evening);
  host.Notification->AddRepeat(soon);
  host.Notification->AddRepeat(evening);

  world().Pause(true);
  auto calls = desktop.CallsOf(kLocalNotification);
  ASSERT_EQ(calls.size(), 2u) << "the same object is listed once";
  EXPECT_EQ(calls[0].StringArg(0), "Mines");
  EXPECT_EQ(calls[0].StringArg(1), "Come back");
  // Now is 04:15:45 on 11 March at UTC+8, so 20:00 is still ahead on that local day; it equals
  // 12:00 UTC.
  EXPECT_EQ(calls[0].args.at(2).AsLong(), 1710158400'000) << "2024-03-11 20:00 at UTC+8";
  EXPECT_EQ(calls[1].args.at(2).AsLong(), (kNow + 60) * 1000);
  for (const auto& call : calls) EXPECT_TRUE(call.args.at(3).AsBool());

  // soon is also in the daily list; whether a post repeats depends on the method called, not on
  // the info.
  host.Notification->Send(*soon);
  EXPECT_FALSE(desktop.CallsOf(kLocalNotification).back().args.at(3).AsBool()) << "Send posts once";
}

// One instant falls on 11 March at UTC+8 and on 10 March at UTC-5. Hour 20 therefore gives
// 1710158400 in the first zone and 1710118800 in the second, 11 hours earlier. The after columns
// show what was written back: -1 remains only where AddSecond was used.
TEST_F(NotificationModuleTest, TimesAreReadOnTheLocalClockAndKeepTheFieldsTheyFill) {
  struct Case {
    int offsetHours, hour, minute, second, addSecond;
    int64_t unixSeconds;
    int hourAfter, minuteAfter, secondAfter;
  } cases[] = {
      // Local 2024-03-11 04:15:45 at UTC+8.
      {8, -1, -1, -1, 60, kNow + 60, -1, -1, -1},
      {8, 20, -1, -1, 0, 1710158400, 20, 0, 0},
      {8, -1, -1, -1, 0, 1710100800, 4, 0, 0},  // the current hour, already past
      {8, 6, 30, 15, 0, 1710109815, 6, 30, 15},
      {8, 1, -1, -1, 10, kNow + 10, 1, -1, -1},  // AddSecond wins and fills nothing
      // Local 2024-03-10 15:15:45 at UTC-5.
      {-5, 20, -1, -1, 0, 1710118800, 20, 0, 0},
      {-5, -1, -1, -1, 0, 1710100800, 15, 0, 0},
      {-5, 6, 30, 15, 0, 1710070215, 6, 30, 15},
  };
  for (const Case& c : cases) {
    world().clock().SetUnixSeconds(kNow);
    world().clock().SetUtcOffset(c.offsetHours * 3600);
    NotificationTime t;
    t.Hour = c.hour, t.Minute = c.minute, t.Second = c.second, t.AddSecond = c.addSecond;
    SCOPED_TRACE(testing::Message() << "UTC" << c.offsetHours << " " << c.hour << ":" << c.minute << ":"
                                    << c.second << " +" << c.addSecond);
    EXPECT_EQ(t.ToTimeMillis(), c.unixSeconds * 1000);
    EXPECT_EQ(t.Hour, c.hourAfter);
    EXPECT_EQ(t.Minute, c.minuteAfter);
    EXPECT_EQ(t.Second, c.secondAfter);
    // This second call meets fields already filled by the first, or takes the AddSecond path
    // again; both must yield a local reading.
    EXPECT_EQ(t.ToDateTime().kind, DateTimeKind::Local);
  }
}

}  // namespace
}  // namespace GameClient
