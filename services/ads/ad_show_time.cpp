/*
 * Reads two day bounds and two hour bounds from JSON and tells from the engine's clock whether the
 * present moment falls between them. The constructor only stores the four numbers; IsShow expands
 * the day range anew at each call, so a day outside the week surfaces there and not at
 * construction.
 */
#include "services/ads/ad_show_time.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>

#include "engine/core/time.h"

namespace GameClient {
namespace {

struct LocalNow {
  int dayOfWeek;  // 0 Sunday ... 6 Saturday
  int hour;
};

LocalNow ReadLocalNow() {
  using namespace std::chrono;
  // The offset is added to the instant itself, so the floor to days cuts at local midnight and the
  // remainder gives the local hour.
  auto local = Engine::Time::Now() + seconds(Engine::Time::UtcOffsetSeconds());
  auto day = floor<days>(local);
  int hour = static_cast<int>(duration_cast<hours>(local - day).count());
  return {static_cast<int>(weekday(sys_days(day)).c_encoding()), hour};
}

// A JSON integer; 5.5 is refused, not cut to 5.
int RequiredInt(const ZyPlugin::Data::Json::JToken& token) {
  int value = token.AsInt();
  if (token.AsDouble() != value) throw std::invalid_argument(token.ToString() + " is not an integer");
  return value;
}

}  // namespace

AdShowTime::AdShowTime(const JArray& jArray) {
  auto days = jArray[0]->AsArray();
  auto hours = jArray[1]->AsArray();
  StartDay = RequiredInt(*(*days)[0]);
  EndDay = RequiredInt(*(*days)[1]);
  StartHour = RequiredInt(*(*hours)[0]);
  EndHour = RequiredInt(*(*hours)[1]);
}

void AdShowTime::GetWeekDays(int startDay, int endDay) {
  weekDays.clear();
  auto position = [this](int day) {
    auto it = std::find(allWeekDays.begin(), allWeekDays.end(), day);
    if (it == allWeekDays.end()) throw std::out_of_range("day " + std::to_string(day) + " is not 0 to 6");
    return static_cast<size_t>(it - allWeekDays.begin());
  };
  size_t start = position(startDay), end = position(endDay);
  // Positions are compared, not day numbers: 5 to 0 is positions 4 to 6 and gives 5, 6, 0, while 6
  // to 1 is positions 5 to 0 and wraps to 6, 0, 1.
  if (end < start) {
    weekDays.assign(allWeekDays.begin() + start, allWeekDays.end());
    weekDays.insert(weekDays.end(), allWeekDays.begin(), allWeekDays.begin() + end + 1);
  } else {
    weekDays.assign(allWeekDays.begin() + start, allWeekDays.begin() + end + 1);
  }
}

bool AdShowTime::IsShow() {
  GetWeekDays(StartDay, EndDay);
  LocalNow now = ReadLocalNow();
  if (std::find(weekDays.begin(), weekDays.end(), now.dayOfWeek) == weekDays.end()) return true;
  // With hours 9 and 17, the hours 9 to 16 hide the ad; 8 and 17 show it.
  return now.hour < StartHour || now.hour >= EndHour;
}

}  // namespace GameClient
