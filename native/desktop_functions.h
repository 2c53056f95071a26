#pragma once
// The bridge object's functions: number, the app's name for it, the Android-side method name,
// its Java signature and what the desktop does for it.
#include <vector>

#include "native/desktop_core.h"

namespace Native {

struct DesktopFunctions {
  struct Info {
    int number;
    const char* name;
    const char* method;
    Signature sig;
    Value (*run)(DesktopCore& d, const Info& f, const Args& a);
  };
  // In number order; number 0 ("ins") is the bridge class's static that answers the bridge object.
  static const std::vector<Info>& Table();
  static const Info* Find(int number);
};

}  // namespace Native
