#pragma once
// StatEventLink: how the game reports analytics events (StatEvent of the analytics module,
// which sits in a layer above the game). Does nothing until that module sets it from its .cpp:
//   [[maybe_unused]] static const bool kLinked = [] {
//     StatEventLink::Trigger = [](const std::string& event, const std::vector<std::any>& args) { ... };
//     return true;
//   }();
// `event` is the StatEvent field name ("Level_Success"); `args` are key and value pairs.
#include <any>
#include <string>
#include <vector>

struct StatEventLink {
  static inline void (*Trigger)(const std::string& event, const std::vector<std::any>& args) =
      [](const std::string&, const std::vector<std::any>&) {};
};
