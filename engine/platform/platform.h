#pragma once
// Which platform the build reports and whether the network is up.
#include <string_view>

namespace Engine {

enum class RuntimePlatform { LinuxPlayer, Android };

class Platform {
 public:
  static RuntimePlatform Current();
  static std::string_view Name();  // "LinuxPlayer" or "Android"
  static bool IsAndroid() { return Current() == RuntimePlatform::Android; }
  // Lets the desktop build take the Android-only paths (the back key, for one).
  static void SetReportAsAndroid(bool on);

  // Reachable unless told otherwise; tests switch it off to take the offline paths.
  static bool InternetReachable();
  static void SetInternetReachable(bool reachable);
};

}  // namespace Engine
