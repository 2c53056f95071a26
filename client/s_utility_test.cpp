/*
 * Checks the stamp, text and UI helpers under controlled time, culture and screen conditions. The
 * stamp cases replace the engine's time source or shift its offset, so the results do not depend
 * on the machine's zone. The text cases are tables of input and expected string, chosen around
 * rounding ties and unit limits. The UI cases step a test world frame by frame, one for the
 * dialog's movement and one for raycasts against a box.
 */
#include "client/s_utility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/core/test_world.h"
#include "engine/core/time.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_test_support.h"
#include "foundation/localization/culture_info.h"

namespace GameClient {
namespace {

using namespace std::chrono;

// A zone of UTC+1 with summer time (UTC+2) from the last Sunday of March to the last Sunday of
// October 2024, both switches at 01:00 UTC.
class SummerTimeZone : public Engine::TimeSource {
 public:
  double Monotonic() override { return 0; }
  Engine::WallClock::time_point WallNow() override { return now; }
  // The range is half-open: 01:00 UTC in March already has +2, and 01:00 UTC in October is back at
  // +1.
  int UtcOffsetSeconds(Engine::WallClock::time_point when) override {
    auto begin = sys_days(2024y / March / 31) + 1h;
    auto end = sys_days(2024y / October / 27) + 1h;
    return when >= begin && when < end ? 7200 : 3600;
  }
  // Public and fixed, so the tests can compare the current stamp with it exactly.
  Engine::WallClock::time_point now = sys_days(2024y / July / 1) + 15h;  // 17:00 local
};

int64_t Unix(sys_seconds t) { return t.time_since_epoch().count(); }

TEST(SUtility, StampsOfLocalTimesAreUnixSecondsInSummerAndWinter) {
  Engine::TestWorld world;
  auto zone = std::make_shared<SummerTimeZone>();
  Engine::Time::SetSource(zone);

  struct Case {
    DateTime local;
    sys_seconds utc;
  };
  // The same local noon is 10:00 UTC in July and 11:00 UTC in January. In the last case 01:00
  // local at +1 is the epoch itself, stamp 0.
  const Case cases[] = {
      {DateTime::Of(2024, 7, 1, 12, 0, 0, DateTimeKind::Local), sys_days(2024y / July / 1) + 10h},
      {DateTime::Of(2024, 1, 15, 12, 0, 0, DateTimeKind::Local), sys_days(2024y / January / 15) + 11h},
      {DateTime::Of(1970, 1, 1, 1, 0, 0, DateTimeKind::Local), sys_seconds{}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SUtility::Stamp_TimeToStamp(c.local), Unix(c.utc));
    // Converts back as well, so both directions must use the same offset.
    EXPECT_EQ(SUtility::Stamp_StampToTime(Unix(c.utc)).reading, c.local.reading);
  }
  EXPECT_EQ(SUtility::Stamp_NowDateTime(), Unix(time_point_cast<seconds>(zone->now)));
  // Today (local 2024-07-01) runs from 2024-06-30 22:00 UTC to 2024-07-01 21:59:59 UTC.
  EXPECT_EQ(SUtility::Stamp_Today_00_00_00(), Unix(sys_days(2024y / June / 30) + 22h));
  EXPECT_EQ(SUtility::Stamp_Today_23_59_59(), Unix(sys_days(2024y / July / 1) + 21h + 59min + 59s));
}

TEST(SUtility, DayStampsReadLocalCalendarTimesWithoutAShift) {
  Engine::TestWorld world;
  // Ten hours behind UTC, 1970-01-01 23:59:59 local is already January 2 in UTC; a conversion to
  // UTC would give day 1 where 0 is expected.
  world.clock().SetUtcOffset(-10 * 3600);
  EXPECT_EQ(SUtility::Stamp_TimeToDayStamp(DateTime::Of(1970, 1, 2, 0, 30, 0, DateTimeKind::Local)), 1);
  EXPECT_EQ(SUtility::Stamp_TimeToDayStamp(DateTime::Of(1970, 1, 1, 23, 59, 59, DateTimeKind::Local)), 0);
  // In UTC this is January 4, day 3, so the expected 2 shows that the current day also follows the
  // local calendar.
  world.clock().SetUnixSeconds(86400 * 3 + 3600);  // 1970-01-03 15:00 local at UTC-10
  EXPECT_EQ(SUtility::Stamp_NowDateDay(), 2);
}

TEST(SUtility, TimeTexts) {
  // 59.9 and 3661.5 show that fractions are cut and not rounded, 3599 and 3600 are the two sides
  // of the hour limit, and 360000 needs three digits for the hours.
  const std::pair<float, const char*> cases[] = {
      {0, ""}, {59.9f, "00:59"}, {61, "01:01"}, {3599, "59:59"}, {3600, "01:00:00"}, {3661.5f, "01:01:01"},
      {360000, "100:00:00"},
  };
  for (const auto& [time, text] : cases) EXPECT_EQ(SUtility::Kit_NumToTime(time), text) << time;
}

TEST(SUtility, BigNumberTexts) {
  struct Case {
    double num;
    int fix;
    const char* text;
  };
  // 999.5 and 998.5 both go to the even neighbour, as do 2.5 and 3.5 millions, giving "2M" and
  // "4M". 999.5 stays without a suffix because the unit is picked before rounding, and -5000 is
  // below every step.
  const Case cases[] = {
      {999.5, 0, "1000"}, {998.5, 0, "998"}, {12, 2, "12"}, {1500, 1, "1.5K"}, {2.5e6, 0, "2M"},
      {3.5e6, 0, "4M"}, {1234567, 2, "1.23M"}, {7e9, 1, "7B"}, {1e12, 0, "1T"}, {4.2e15, 1, "4.2AA"},
      {1e18, 0, "1AB"}, {1e21, 0, "1AC"}, {1e24, 0, "1AD"}, {3e27, 0, "3AE"}, {-5000, 0, "-5000"},
  };
  for (const Case& c : cases) EXPECT_EQ(SUtility::Kit_FormatBigNum(c.num, c.fix), c.text) << c.num;

  using ZyPlugin::Localization::CultureInfo;
  CultureInfo::SetCurrentCulture(*CultureInfo::Find("de-DE"));
  EXPECT_EQ(SUtility::Kit_FormatBigNum(1500, 1), "1,5K");
  // The culture is set through a static call, so English is put back for the tests that follow in
  // the same process.
  CultureInfo::SetCurrentCulture(CultureInfo::EnUS());
}

TEST(SUtility, DialogsDropInFromTheTopInUnscaledTime) {
  Engine::TestWorld world(0.05f);
  // With scaled time stopped, the dialog can only move if the sequence runs in unscaled time.
  Engine::Time::SetTimeScale(0);
  auto* content = Engine::GameObject::Create("Dialog")->transform();
  // The start value -1 lies outside the range checked at the end, so an action that never runs
  // fails the test.
  float doneAt = -1, lowest = 1e9f;
  SUtility::UI_DialogAnimation_1(content, [&] { doneAt = Engine::Time::unscaledTime(); });
  EXPECT_FLOAT_EQ(content->localPosition().y, static_cast<float>(Engine::Screen::height()));
  // Twelve frames of 0.05 s make 0.6 s, enough for the 0.4 s sequence. Its 0.3 s turning point
  // falls on a frame boundary, so the lowest position can be observed.
  for (int i = 0; i < 12; ++i) {
    world.Step();
    lowest = std::min(lowest, content->localPosition().y);
  }
  EXPECT_NEAR(lowest, -100, 1e-3);  // the overshoot, reached after 0.3 s
  EXPECT_NEAR(content->localPosition().y, 0, 1e-3);
  // The tolerance is just over one frame.
  EXPECT_NEAR(doneAt, 0.45f, 0.051f);  // 0.4 s from the first frame that steps it
}

class UIHitTest : public Engine::UITest {};

TEST_F(UIHitTest, HitsWhereAUIObjectIsAndNowhereElse) {
  Engine::GameObject* box = Box("Box", root(), {0, 0}, {100, 100});
  world.Step();
  EXPECT_TRUE(SUtility::UI_IsPointerOverUI(Centre(box)));
  EXPECT_FALSE(SUtility::UI_IsPointerOverUI({5, 5}));
  // The point tested next was a hit before, so only the missing event system can turn the answer
  // to false.
  Engine::Object::DestroyImmediate(eventSystem->gameObject());
  EXPECT_FALSE(SUtility::UI_IsPointerOverUI(Centre(box)));
}

}  // namespace
}  // namespace GameClient
