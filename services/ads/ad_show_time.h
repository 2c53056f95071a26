#pragma once
// AdShowTime: the weekly window in which house ads stay hidden, from the configuration's
// "AdHideTime" [[startDay, endDay], [startHour, endHour]] (days 0 Sunday ... 6 Saturday, local
// hours 0-23; the end hour is not part of the window).
//   GameClient::AdShowTime window(config.AdHideTime);   // throws on a malformed value
//   if (window.IsShow()) ...                             // on the engine's local clock
#include <vector>

#include "foundation/json/j_array.h"

namespace GameClient {

class AdShowTime {
 public:
  using JArray = ZyPlugin::Data::Json::JArray;

  // Each element must be an integer, else a JSON error is thrown.
  explicit AdShowTime(const JArray& jArray);

  int StartDay = 0;
  int EndDay = 0;
  int StartHour = 0;
  int EndHour = 0;

  // Fills weekDays with the window's days in week order (Monday first); a window that ends before
  // it starts wraps past Sunday. Throws std::out_of_range for a day outside 0-6.
  void GetWeekDays(int startDay, int endDay);
  // False inside the window on the local clock. Throws like GetWeekDays.
  bool IsShow();

  std::vector<int> weekDays;
  const std::vector<int> allWeekDays{1, 2, 3, 4, 5, 6, 0};
};

}  // namespace GameClient
