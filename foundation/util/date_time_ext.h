#pragma once
// DateTimeExt: timestamps counted from a fixed base of 1970-01-01 08:00:00. On a device whose
// clock runs on UTC+8 a timestamp of the local clock is true Unix time; elsewhere it is shifted
// by the zone's distance from UTC+8 (the ad pacing stores such timestamps).
//   int64_t now = DateTimeExt::ToTimeStamp(DateTime::Now());
//   DateTimeExt::GetDayStart(now)          // midnight of that day on the same base
#include <chrono>
#include <cstdint>
#include <string>

enum class DateTimeKind { Utc, Local };

// A calendar date and clock time as read (not converted), with its UTC-or-local mark.
struct DateTime {
  std::chrono::sys_time<std::chrono::microseconds> reading;
  DateTimeKind kind = DateTimeKind::Utc;

  // The engine's wall clock in the local zone, marked Local.
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                     DateTimeKind kind = DateTimeKind::Utc);
};

class DateTimeExt {
 public:
  static const DateTime BaseDataTime;

  // Whole seconds from BaseDataTime to `dateTime`, truncated toward zero; marks are ignored.
  static int64_t ToTimeStamp(const DateTime& dateTime);
  // BaseDataTime plus `timeStamp` seconds, marked UTC.
  static DateTime ToDateTime(int64_t timeStamp);
  // The timestamp of midnight of the day of ToDateTime(timestamp).
  static int64_t GetDayStart(int64_t timestamp);
  // ToTimeStamp(DateTime::Now()) - timeStamp.
  static int64_t GetTimeSpan(int64_t timeStamp);
  // "HH:mm" on today's date. Throws std::invalid_argument for a part that is not an integer and
  // std::out_of_range for a text without ':'.
  static int64_t GetTimestampFromString(const std::string& timeString);
  // Monday 1 ... Saturday 6, Sunday 7.
  static int GetDayOfWeek(const DateTime& dateTime);
};
