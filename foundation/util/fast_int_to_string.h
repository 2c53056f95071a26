#pragma once
// FastIntToString: the decimal texts of -100..100 made once and handed out from a table.
//   FastIntToString::ToStringFast(7)     // "7"
#include <map>
#include <string>

class FastIntToString {
 public:
  static std::string ToStringFast(int i);

 private:
  static const std::map<int, std::string>& Dict();
};
