#pragma once
// TimeUtil: true Unix time, independent of the device's zone.
//   int64_t now = UI::TimeUtil::Timestamp();
//   UI::TimeUtil::FormatTime(0, std::nullopt)      // "1970-01-01 00:00:00"
//   UI::TimeUtil::FormatTime(ts, "HH:mm")
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace UI {

class TimeUtil {
 public:
  // Whole seconds since 1970-01-01 00:00:00 UTC, from the engine's wall clock.
  static int64_t Timestamp();
  // `timestamp` at UTC offset 0 written with a custom pattern: yyyy (yy, y) year, MM (M) month,
  // dd (d) day, HH (H) hour 00-23, hh (h) hour 1-12, mm (m) minute, ss (s) second; text in
  // single or double quotes and a character after '\' are written as they stand, any other
  // character too. No format means "yyyy-MM-dd HH:mm:ss"; an empty one gives "".
  static std::string FormatTime(int64_t timestamp, std::optional<std::string_view> format);
};

}  // namespace UI
