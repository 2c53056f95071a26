#pragma once
// SUtility: Unix-second stamps of local date-times, time and big-number texts.
//   int64_t now = SUtility::Stamp_NowDateTime();              // Unix seconds
//   int64_t s = SUtility::Stamp_TimeToStamp(DateTime::Of(2024, 7, 1, 12, 0, 0, DateTimeKind::Local));
//   SUtility::Kit_NumToTime(3600)         // "01:00:00"
//   SUtility::Kit_FormatBigNum(1500, 1)   // "1.5K" (numbers in the current culture)
//   SUtility::UI_IsPointerOverUI(Engine::Input::mousePosition())    // a UI raycast hits something
// Local readings convert with the zone's offset at that very moment, summer time included.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "foundation/util/date_time_ext.h"

namespace GameClient {

class SUtility {
 public:
  static constexpr int64_t ONE_DAY_SECONDS = 86400;

  // Whole seconds (fraction cut off) from 1970-01-01 00:00 UTC to the local `dateTime`.
  static int64_t Stamp_TimeToStamp(const DateTime& dateTime);
  static int64_t Stamp_NowDateTime();
  // The local date-time of a stamp.
  static DateTime Stamp_StampToTime(int64_t timeStamp);
  // Whole days from 1970-01-01 00:00 to `dateTime`, both read as local calendar times.
  static int Stamp_TimeToDayStamp(const DateTime& dateTime);
  static int Stamp_NowDateDay();
  // The stamps of the local date of `now` at 00:00:00 and at 23:59:59.
  static int64_t Stamp_Date_00_00_00(const DateTime& now);
  static int64_t Stamp_Date_23_59_59(const DateTime& now);
  static int64_t Stamp_Today_00_00_00();
  static int64_t Stamp_Today_23_59_59();

  // "" for 0, "mm:ss" below an hour, else "hh:mm:ss", of the whole seconds of `time`.
  static std::string Kit_NumToTime(float time);
  // The quotient by the largest of 1e3 (K), 1e6 (M), 1e9 (B), 1e12 (T), 1e15 (AA) ... 1e27 (AE)
  // that `num` reaches, rounded to `fixNum` decimals (ties to even), with its suffix; below 1000,
  // `num` rounded to a whole number.
  static std::string Kit_FormatBigNum(double num, int fixNum);

  // Drops `content` in from the top of the screen: from (0, screen height) to (0, -100) in 0.3 s,
  // then to (0, 0) in 0.1 s, in unscaled time; then runs `action`.
  static void UI_DialogAnimation_1(Engine::Transform* content, std::function<void()> action);
  // True when a raycast of the current event system at the screen position hits any UI object.
  static bool UI_IsPointerOverUI(Engine::Vector2 screenPosition);
};

}  // namespace GameClient
