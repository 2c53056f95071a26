#pragma once
// NotificationTime: when a local notification fires, on the engine's wall clock and zone.
//   NotificationTime t;  t.Hour = 20;             // today 20:00:00 local; Minute and Second become 0
//   NotificationTime soon;  soon.AddSecond = 60;  // a minute from now
//   int64_t ms = t.ToTimeMillis();                // Unix milliseconds (UTC)
// A time already past today is not moved to tomorrow.
#include <cstdint>
#include <string>

#include "foundation/util/date_time_ext.h"

namespace GameClient {

struct NotificationTime {
  // -1: not set.
  int Hour = -1;
  int Minute = -1;
  int Second = -1;
  // Seconds from now; 0: not used, the clock fields count.
  int AddSecond = 0;

  // A local reading. Fills the unset fields (current hour, minute 0, second 0) and keeps them.
  DateTime ToDateTime();
  int64_t ToTimeMillis();
};

struct NotificationInfo {
  std::string Title;
  std::string Message;
  NotificationTime Time;
};

}  // namespace GameClient
