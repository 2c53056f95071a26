/*
 * Checks two ways of counting seconds: TimeUtil's true Unix time, and DateTimeExt's timestamps,
 * which count clock readings from eight o'clock on 1970-01-01. Tests that depend on the current
 * time set the clock and UTC offset of a test world; the others use fixed values.
 */
#include "foundation/util/time_util.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/test_world.h"
#include "foundation/util/date_time_ext.h"

namespace {

TEST(TimeUtil, TimestampAndFormatIgnoreTheDeviceZone) {
  Engine::TestWorld world;
  world.clock().SetUnixSeconds(1700000000);
  // If the offset leaked into the formatting, timestamp 0 would read 08:00:00.
  world.clock().SetUtcOffset(8 * 3600);
  EXPECT_EQ(UI::TimeUtil::Timestamp(), 1700000000);
  EXPECT_EQ(UI::TimeUtil::FormatTime(0, std::nullopt), "1970-01-01 00:00:00");
  EXPECT_EQ(UI::TimeUtil::FormatTime(1700000000, std::nullopt), "2023-11-14 22:13:20");
}

TEST(TimeUtil, FormatPatterns) {
  const int64_t t = 1704164645;  // 2024-01-02 03:04:05 UTC
  struct Case {
    const char* format;
    const char* text;
  } cases[] = {
      {"", ""},
      {"yyyy/MM/dd", "2024/01/02"},
      {"y-M-d H:m:s", "24-1-2 3:4:5"},
      {"hh:mm", "03:04"},
      {"'at' HH\\h", "at 03h"},
      {"dd.MM.yy", "02.01.24"},
  };
  for (const Case& c : cases) EXPECT_EQ(UI::TimeUtil::FormatTime(t, c.format), c.text) << c.format;
  // One second before the epoch must borrow from the day, month and year.
  EXPECT_EQ(UI::TimeUtil::FormatTime(-1, std::nullopt), "1969-12-31 23:59:59");
  EXPECT_EQ(UI::TimeUtil::FormatTime(12 * 3600, "h"), "12");
}

TEST(DateTimeExt, TimestampsCountFromEightOClock) {
  EXPECT_EQ(DateTimeExt::ToTimeStamp(DateTime::Of(1970, 1, 1, 8)), 0);
  EXPECT_EQ(DateTimeExt::ToTimeStamp(DateTime::Of(1970, 1, 1, 8, 0, 0, DateTimeKind::Local)), 0);
  // Midnight lies eight hours before the base, and 8 * 3600 is 28800.
  EXPECT_EQ(DateTimeExt::ToTimeStamp(DateTime::Of(1970, 1, 1)), -28800);
  DateTime halfSecondEarly{DateTimeExt::BaseDataTime.reading - std::chrono::milliseconds(500)};
  EXPECT_EQ(DateTimeExt::ToTimeStamp(halfSecondEarly), 0) << "truncated toward zero";
  DateTime back = DateTimeExt::ToDateTime(3600);
  EXPECT_EQ(back.kind, DateTimeKind::Utc);
  EXPECT_EQ(DateTimeExt::ToTimeStamp(back), 3600);
}

TEST(DateTimeExt, DayStart) {
  // Midnight readings are at -28800 plus multiples of 86400. So 57599 is the last second of the
  // first day, 57600 starts the next, and -28801 belongs to the day that starts at -115200.
  const std::pair<int64_t, int64_t> cases[] = {{0, -28800}, {57599, -28800}, {57600, 57600}, {-28801, -115200}};
  for (auto [t, start] : cases) EXPECT_EQ(DateTimeExt::GetDayStart(t), start) << t;
}

TEST(DateTimeExt, TimesOfDayAndSpansUseTheLocalClock) {
  Engine::TestWorld world;
  world.clock().SetUnixSeconds(1704164645);  // 2024-01-02 03:04:05 UTC
  world.clock().SetUtcOffset(8 * 3600);      // 11:04:05 on the device
  const int64_t localNow = 1704164645;       // on UTC+8 the base gives true Unix time
  EXPECT_EQ(DateTimeExt::ToTimeStamp(DateTime::Now()), localNow);
  EXPECT_EQ(DateTimeExt::GetTimeSpan(localNow - 10), 10);
  const int64_t dayStart = DateTimeExt::GetDayStart(localNow);
  // 8 * 3600 + 30 * 60 is 30600. The next line shows that spaces before a number and a third part
  // are ignored.
  EXPECT_EQ(DateTimeExt::GetTimestampFromString("08:30"), dayStart + 30600);
  EXPECT_EQ(DateTimeExt::GetTimestampFromString(" 8: 30:99"), dayStart + 30600);
  // A text without a colon and an hour that is not a plain number fail with different exceptions.
  EXPECT_THROW(DateTimeExt::GetTimestampFromString("0830"), std::out_of_range);
  EXPECT_THROW(DateTimeExt::GetTimestampFromString("8h:30"), std::invalid_argument);
}

// Sunday counts as 7, not 0, and a time late in the evening does not move the day on.
TEST(DateTimeExt, DayOfWeekRunsFromMondayToSunday) {
  EXPECT_EQ(DateTimeExt::GetDayOfWeek(DateTime::Of(2024, 1, 7)), 7);  // a Sunday
  EXPECT_EQ(DateTimeExt::GetDayOfWeek(DateTime::Of(2024, 1, 8)), 1);
  EXPECT_EQ(DateTimeExt::GetDayOfWeek(DateTime::Of(2024, 1, 13, 23, 59)), 6);
}

}  // namespace
