#pragma once
// For the game's tests: the analytics events that reached the desktop Android side since the
// last ClearStats(), as words: "Level_Success id Easy time 65".
#include <string>
#include <vector>

#include "native/desktop.h"

namespace GameTesting {

inline constexpr int kReportEvent = 2;

inline size_t& StatsMark() {
  static size_t mark = 0;
  return mark;
}

inline std::vector<std::string> Stats() {
  std::vector<Native::CallRecord> calls = Native::Desktop::Ins().CallsOf(kReportEvent);
  if (StatsMark() > calls.size()) StatsMark() = 0;  // the Android side was reset since
  std::vector<std::string> out;
  for (size_t i = StatsMark(); i < calls.size(); ++i) {
    std::string words = calls[i].StringArg(1);
    for (const Native::MapEntry& e : calls[i].map) words += " " + e.key + " " + e.text;
    out.push_back(std::move(words));
  }
  return out;
}

inline void ClearStats() { StatsMark() = Native::Desktop::Ins().CallsOf(kReportEvent).size(); }

}  // namespace GameTesting
