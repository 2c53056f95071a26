/*
 * Converts between calendar readings, second counts and day boundaries by plain arithmetic, with
 * no zone conversion beyond the offset that Now adds. The current time comes from Engine::Time, so
 * results that depend on today follow the engine's clock. BaseDataTime and kBaseOffset describe
 * the same 08:00 base and must change together, or GetDayStart no longer lands on midnight.
 */
#include "foundation/util/date_time_ext.h"

#include <cctype>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "engine/core/time.h"

using namespace std::chrono;

namespace {

constexpr int64_t kBaseOffset = 8 * 3600;
constexpr int64_t kDay = 86400;

// Rounds down where `/` truncates toward zero: FloorDiv(-1, 86400) is -1, not 0, which keeps times
// before the first midnight in the right day.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// An integer as int.Parse takes it: white space around, an optional sign, decimal digits.
int ParseInt(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  std::string_view t = text.substr(b, e - b);
  bool negative = !t.empty() && t[0] == '-';
  if (!t.empty() && (t[0] == '-' || t[0] == '+')) t.remove_prefix(1);
  if (t.empty()) throw std::invalid_argument("not an integer: \"" + std::string(text) + "\"");
  int64_t value = 0;
  for (char c : t) {
    if (c < '0' || c > '9') throw std::invalid_argument("not an integer: \"" + std::string(text) + "\"");
    value = value * 10 + (c - '0');
    // Lets 2147483648 through so that -2147483648 can be parsed; the check after the sign is
    // applied rejects the positive one. Stopping here also keeps a long run of digits from
    // overflowing int64_t.
    if (value > int64_t(std::numeric_limits<int>::max()) + 1) throw std::overflow_error("integer too large");
  }
  value = negative ? -value : value;
  if (value > std::numeric_limits<int>::max()) throw std::overflow_error("integer too large");
  return int(value);
}

}  // namespace

DateTime DateTime::Now() {
  auto now = time_point_cast<microseconds>(Engine::Time::Now()) + seconds(Engine::Time::UtcOffsetSeconds());
  return {now, DateTimeKind::Local};
}

DateTime DateTime::UtcNow() { return {time_point_cast<microseconds>(Engine::Time::Now()), DateTimeKind::Utc}; }

DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
  sys_days date = std::chrono::year(year) / std::chrono::month(unsigned(month)) / std::chrono::day(unsigned(day));
  return {date + hours(hour) + minutes(minute) + seconds(second), kind};
}

const DateTime DateTimeExt::BaseDataTime = DateTime::Of(1970, 1, 1, 8, 0, 0, DateTimeKind::Utc);

int64_t DateTimeExt::ToTimeStamp(const DateTime& dateTime) {
  return duration_cast<seconds>(dateTime.reading - BaseDataTime.reading).count();
}

DateTime DateTimeExt::ToDateTime(int64_t timeStamp) {
  return {BaseDataTime.reading + seconds(timeStamp), DateTimeKind::Utc};
}

int64_t DateTimeExt::GetDayStart(int64_t timestamp) {
  // Timestamp 0 is 08:00, so 0 + 28800 floors to day 0 and the result is -28800, that day's
  // midnight.
  return FloorDiv(timestamp + kBaseOffset, kDay) * kDay - kBaseOffset;
}

int64_t DateTimeExt::GetTimeSpan(int64_t timeStamp) { return ToTimeStamp(DateTime::Now()) - timeStamp; }

int64_t DateTimeExt::GetTimestampFromString(const std::string& timeString) {
  size_t colon = timeString.find(':');
  if (colon == std::string::npos) throw std::out_of_range("no ':' in \"" + timeString + "\"");
  // A second ':' ends the minutes, and what follows it is not parsed: "09:30:15" gives the day
  // start plus 34200.
  size_t end = timeString.find(':', colon + 1);
  int hoursPart = ParseInt(std::string_view(timeString).substr(0, colon));
  int minutesPart = ParseInt(std::string_view(timeString).substr(colon + 1, end == std::string::npos ? end : end - colon - 1));
  return GetDayStart(ToTimeStamp(DateTime::Now())) + int64_t(hoursPart) * 3600 + int64_t(minutesPart) * 60;
}

int DateTimeExt::GetDayOfWeek(const DateTime& dateTime) {
  // floor keeps a time before 1970 on its own day, where a truncating cast would move it to the
  // next; 1970-01-01 gives 4, a Thursday.
  return int(weekday(floor<days>(dateTime.reading)).iso_encoding());
}
