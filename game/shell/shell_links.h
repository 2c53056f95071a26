#pragma once
// ShellLinks: where the difficulty menu calls parts that sit above it or are not linked in yet
// (the app dialogs, the ad facade's banner, the level analytics), and the win counts it shares
// with the best-time widget. Every opener does nothing until its owner sets it from its own .cpp:
//   [[maybe_unused]] static const bool kLinked = [] { ShellLinks::ShowSettingMain = [] { DialogSettingMain::Show(); }; return true; }();
// The best-time widget names the counts as its own:
//   static inline int& NumberOfWinsInNormalMode = ShellLinks::NumberOfWinsInNormalMode;
#include <string>

struct ShellLinks {
  // Wins on Normal and on Hard: above 0 they unlock Hard and Expert. The menu loads them from
  // the stored values when it is created; the best-time widget raises them on a win.
  static inline int NumberOfWinsInNormalMode = 0;
  static inline int NumberOfWinsInHardMode = 0;

  // DialogSettingMain::Show(), DialogGuidance::Show(), DialogAgeTips::Show().
  static inline void (*ShowSettingMain)() = [] {};
  static inline void (*ShowGuidance)() = [] {};
  static inline void (*ShowAgeTips)() = [] {};
  // Client::Ins()->Ads->ShowBanner(isTop, placement, start, finish) with callbacks that do nothing.
  static inline void (*ShowBanner)(bool isTop, const std::string& placement) = [](bool, const std::string&) {};
  // StatEvent::Level_Start.Trigger({"id", board}).
  static inline void (*LevelStart)(const std::string& board) = [](const std::string&) {};
};
