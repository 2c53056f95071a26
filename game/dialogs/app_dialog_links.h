#pragma once
// AppDialogLinks: where the settings dialog and its switches call parts that sit in the layers
// above (the analytics events). Every entry does nothing until its owner sets it from its own .cpp:
//   [[maybe_unused]] static const bool kLinked = [] {
//     AppDialogLinks::SettingFunctionOpen = [](const std::string& k, const std::string& v) {
//       StatEvent::Setting_Function_Open.Trigger({k, v}); };
//     return true; }();
#include <string>

struct AppDialogLinks {
  // StatEvent::Setting_Function_Open / Setting_Function_Close with one key and value pair.
  static inline void (*SettingFunctionOpen)(const std::string& key, const std::string& value) =
      [](const std::string&, const std::string&) {};
  static inline void (*SettingFunctionClose)(const std::string& key, const std::string& value) =
      [](const std::string&, const std::string&) {};
};
