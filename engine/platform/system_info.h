#pragma once
// What the engine tells the game about the device it runs on.
#include <string>

namespace Engine {

class SystemInfo {
 public:
  // Language tag of the user's locale (LC_ALL, else LC_MESSAGES, else LANG): "en", "pt",
  // "ar", and for Chinese "zh-Hans", "zh-Hant" or plain "zh" when the locale names no
  // region or script. Empty when the locale names no language ("C", "POSIX", unset).
  static std::string systemLanguage();
  // Tests pick the device language; an empty tag goes back to the locale.
  static void SetSystemLanguageOverride(std::string tag);

  // 32 hex digits, the same for one user on one machine across runs, derived from
  // the machine id by a salted hash so the machine id itself is never handed out.
  static std::string deviceUniqueIdentifier();
  static std::string deviceModel();
  static std::string operatingSystem();
};

}  // namespace Engine
