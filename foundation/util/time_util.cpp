/*
 * Splits a Unix timestamp into UTC calendar fields and writes them by a pattern. FormatTime walks
 * the pattern once: a run of one pattern letter goes to Field, which pads the number, and quoted,
 * escaped and other characters go straight to the output.
 */
#include "foundation/util/time_util.h"

#include <chrono>

#include "engine/core/time.h"

namespace UI {
namespace {

struct Fields {
  int year, month, day, hour, minute, second;
};

Fields Split(int64_t timestamp) {
  using namespace std::chrono;
  sys_seconds t{seconds(timestamp)};
  // Rounds down, not toward zero, so times before 1970 work: -1 falls on the day before, with
  // 86399 seconds left, which is 23:59:59.
  auto day = floor<days>(t);
  year_month_day ymd{day};
  hh_mm_ss hms{t - day};
  return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())), int(hms.hours().count()),
          int(hms.minutes().count()), int(hms.seconds().count())};
}

std::string Padded(int value, size_t width) {
  // Zeros are added to the digits alone and the sign goes in front, so -5 at width 2 is "-05".
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

// One run of a pattern letter, `count` long.
std::string Field(char letter, size_t count, const Fields& f) {
  size_t width = count >= 2 ? 2 : 1;
  switch (letter) {
    case 'y':
      // "y" and "yy" write the year of the century; longer runs pad the full year.
      return count <= 2 ? Padded(f.year % 100, width) : Padded(f.year, count);
    case 'M': return Padded(f.month, width);
    case 'd': return Padded(f.day, width);
    case 'H': return Padded(f.hour, width);
    // Hours 0 and 12 are both written as 12, and 13 as 1.
    case 'h': return Padded(f.hour % 12 == 0 ? 12 : f.hour % 12, width);
    case 'm': return Padded(f.minute, width);
    case 's': return Padded(f.second, width);
  }
  return std::string(count, letter);
}

}  // namespace

int64_t TimeUtil::Timestamp() { return Engine::Time::UnixSeconds(); }

std::string TimeUtil::FormatTime(int64_t timestamp, std::optional<std::string_view> format) {
  std::string_view pattern = format.value_or("yyyy-MM-dd HH:mm:ss");
  Fields f = Split(timestamp);
  std::string out;
  for (size_t i = 0; i < pattern.size();) {
    char c = pattern[i];
    if (c == '\'' || c == '"') {
      size_t end = pattern.find(c, i + 1);
      // An unclosed quote takes the rest of the pattern.
      if (end == std::string_view::npos) end = pattern.size();
      out.append(pattern.substr(i + 1, end - i - 1));
      i = end + 1;
    } else if (c == '\\') {
      // A backslash at the very end writes nothing; `i` then passes the end and the loop stops.
      if (i + 1 < pattern.size()) out += pattern[i + 1];
      i += 2;
    } else if (std::string_view("yMdHhms").find(c) != std::string_view::npos) {
      size_t run = pattern.find_first_not_of(c, i);
      if (run == std::string_view::npos) run = pattern.size();
      out += Field(c, run - i, f);
      i = run;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

}  // namespace UI
