/*
 * Resolves a notification time against the local clock, first to a local reading and then to Unix
 * milliseconds.
 */
#include "services/notifications/notification_time.h"

#include <chrono>

#include "client/s_utility.h"

namespace GameClient {

using namespace std::chrono;

DateTime NotificationTime::ToDateTime() {
  DateTime now = DateTime::Now();
  // Returns before the filling below, so the clock fields keep their values.
  if (AddSecond != 0) return {now.reading + seconds(AddSecond), DateTimeKind::Local};
  // Time since local midnight, cut to whole hours: 04:15:45 gives 4.
  if (Hour == -1) Hour = int(duration_cast<hours>(now.reading - floor<days>(now.reading)).count());
  if (Minute == -1) Minute = 0;
  if (Second == -1) Second = 0;
  return {floor<days>(now.reading) + hours(Hour) + minutes(Minute) + seconds(Second), DateTimeKind::Local};
}

int64_t NotificationTime::ToTimeMillis() {
  DateTime local = ToDateTime();
  // The stamp counts seconds, so the fraction is added separately.
  auto subSecond = duration_cast<milliseconds>(local.reading - floor<seconds>(local.reading));
  return SUtility::Stamp_TimeToStamp(local) * 1000 + subSecond.count();
}

}  // namespace GameClient
