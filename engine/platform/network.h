#pragma once
// Whether the network is up, as the game asks before it uploads or polls.
namespace Engine {

class Network {
 public:
  // Reachable unless told otherwise; tests switch it off to take the offline paths.
  static bool InternetReachable();
  static void SetInternetReachable(bool reachable);
};

}  // namespace Engine
