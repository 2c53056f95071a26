/*
 * Holds two process-wide flags, the reported platform and the reachability, as atomics so that
 * threads can read and set them without a lock.
 */
#include "engine/platform/platform.h"

#include <atomic>

namespace Engine {
namespace {

std::atomic<bool> g_android{false};
// Web-request threads may ask too.
std::atomic<bool> g_reachable{true};

}  // namespace

// IsAndroid and Name both derive from this answer, so the three cannot disagree while the flag
// stays put.
RuntimePlatform Platform::Current() {
  return g_android ? RuntimePlatform::Android : RuntimePlatform::LinuxPlayer;
}

std::string_view Platform::Name() { return IsAndroid() ? "Android" : "LinuxPlayer"; }

void Platform::SetReportAsAndroid(bool on) { g_android = on; }

bool Platform::InternetReachable() { return g_reachable; }

void Platform::SetInternetReachable(bool reachable) { g_reachable = reachable; }

}  // namespace Engine
