#include "foundation/util/fast_int_to_string.h"

const std::map<int, std::string>& FastIntToString::Dict() {
  static const std::map<int, std::string> _dict = [] {
    std::map<int, std::string> d;
    for (int i = -100; i <= 100; ++i) d.emplace(i, std::to_string(i));
    return d;
  }();
  return _dict;
}

// Texts this short fit in the string's own buffer, so handing out a copy allocates nothing.
std::string FastIntToString::ToStringFast(int i) {
  if (i >= -100 && i <= 100) return Dict().at(i);
  return std::to_string(i);
}
