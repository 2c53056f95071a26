/*
 * Converts between local date-times and Unix seconds, writes durations and large numbers as text,
 * and offers two UI helpers. A local reading is kept in a sys_time as if it were UTC, so it must
 * pass through LocalToUtc before it counts as a moment. The zone offset comes from the engine's
 * time source, which tests can replace. The day-boundary stamps build a local reading first and
 * convert it last.
 */
#include "client/s_utility.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "engine/ui/event_data.h"
#include "engine/ui/event_system.h"
#include "engine/ui/screen.h"
#include "foundation/json/number_text.h"
#include "engine/tween/tweens.h"

namespace GameClient {
namespace {

using namespace std::chrono;
using Reading = sys_time<microseconds>;

const Reading kEpoch{};

// Expects a UTC moment; a local reading passed here can land on the wrong side of a summer time
// switch.
int OffsetAt(Reading utc) { return Engine::Time::source().UtcOffsetSeconds(time_point_cast<Engine::WallClock::duration>(utc)); }

// The UTC moment of a local reading: the offset is looked up at the moment itself, so summer time counts.
Reading LocalToUtc(Reading local) {
  // The first lookup treats the local reading as UTC and may be off near a switch; the second
  // corrects it. With a change from +1 to +2 at 01:00 UTC, local 01:30 first gets +2, giving 23:30
  // UTC the day before, where the offset is +1, so the result is 00:30 UTC.
  Reading guess = local - seconds(OffsetAt(local));
  return local - seconds(OffsetAt(guess));
}

Reading StartOfDay(Reading local) { return floor<days>(local); }

double RoundToEven(double value, int digits) {
  // With 2 digits, 1.234567 becomes 123.4567, then 123, then 1.23. Ties go to even under the
  // default rounding mode.
  double scale = std::pow(10.0, digits);
  return std::nearbyint(value * scale) / scale;
}

std::string General(double value) {
  std::string out;
  ZyPlugin::Data::Json::NumberText::AppendGeneral(out, value, ZyPlugin::Data::Json::NumberCulture::Current());
  return out;
}

// Pads but never cuts, so 100 hours stay "100".
std::string TwoDigits(int64_t v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
  return buf;
}

}  // namespace

int64_t SUtility::Stamp_TimeToStamp(const DateTime& dateTime) {
  return duration_cast<seconds>(LocalToUtc(dateTime.reading) - kEpoch).count();
}

int64_t SUtility::Stamp_NowDateTime() { return Engine::Time::UnixSeconds(); }

// One lookup is enough here, as the stamp is already a UTC moment.
DateTime SUtility::Stamp_StampToTime(int64_t timeStamp) {
  Reading utc = kEpoch + seconds(timeStamp);
  return {utc + seconds(OffsetAt(utc)), DateTimeKind::Local};
}

// No zone conversion, so the number changes at local midnight.
int SUtility::Stamp_TimeToDayStamp(const DateTime& dateTime) {
  return static_cast<int>(duration_cast<days>(dateTime.reading - kEpoch).count());
}

int SUtility::Stamp_NowDateDay() { return Stamp_TimeToDayStamp(DateTime::Now()); }

int64_t SUtility::Stamp_Date_00_00_00(const DateTime& now) {
  return Stamp_TimeToStamp({StartOfDay(now.reading), DateTimeKind::Local});
}

int64_t SUtility::Stamp_Date_23_59_59(const DateTime& now) {
  // The time is added to the local reading, not to the start stamp: on a 23-hour day the two
  // stamps lie 82,799 seconds apart, not 86,399.
  return Stamp_TimeToStamp({StartOfDay(now.reading) + hours(23) + minutes(59) + seconds(59), DateTimeKind::Local});
}

int64_t SUtility::Stamp_Today_00_00_00() { return Stamp_Date_00_00_00(DateTime::Now()); }
int64_t SUtility::Stamp_Today_23_59_59() { return Stamp_Date_23_59_59(DateTime::Now()); }

std::string SUtility::Kit_NumToTime(float time) {
  // Only an exact 0 gives the empty text; 0.5 gives "00:00".
  if (time == 0) return "";
  auto t = static_cast<int64_t>(time);
  int64_t h = t / 3600;
  int64_t m = (t - h * 3600) / 60;
  int64_t s = t % 60;
  std::string text = TwoDigits(m) + ":" + TwoDigits(s);
  return h > 0 ? TwoDigits(h) + ":" + text : text;
}

std::string SUtility::Kit_FormatBigNum(double num, int fixNum) {
  static constexpr std::array<std::pair<double, const char*>, 9> kSteps{{
      {1e27, "AE"}, {1e24, "AD"}, {1e21, "AC"}, {1e18, "AB"}, {1e15, "AA"},
      {1e12, "T"}, {1e9, "B"}, {1e6, "M"}, {1e3, "K"},
  }};
  // Steps run from largest to smallest, so the first one reached is the right one. It is chosen
  // before rounding: 999,999 with 0 decimals gives "1000K". Negative numbers reach no step and
  // stay unscaled.
  for (const auto& [step, suffix] : kSteps)
    if (num >= step) return General(RoundToEven(num / step, fixNum)) + suffix;
  return General(RoundToEven(num, 0));
}

void SUtility::UI_DialogAnimation_1(Engine::Transform* content, std::function<void()> action) {
  content->SetLocalPosition({0, static_cast<float>(Engine::Screen::height()), 0});
  auto drop = Tweening::NewSequence();
  drop->Append(Tweening::LocalMove(content, {0, -100, 0}, 0.3f))
      .Append(Tweening::LocalMove(content, {0, 0, 0}, 0.1f))
      .AppendCallback([action = std::move(action)] {
        // Runs about 0.4 s after the call, so whatever the action captures must live that long.
        if (action) action();
      });
  drop->SetUnscaled();
}

bool SUtility::UI_IsPointerOverUI(Engine::Vector2 screenPosition) {
  Engine::EventSystem* events = Engine::EventSystem::current();
  // Without an event system nothing can be hit.
  if (!events) return false;
  Engine::PointerEventData data(events);
  data.position = screenPosition;
  std::vector<Engine::RaycastResult> hits;
  events->RaycastAll(data, hits);
  return !hits.empty();
}

}  // namespace GameClient
