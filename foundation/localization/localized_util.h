#pragma once
// Text lookups for screens and services.
//   LocalizedUtil::T("Dialog_Fail_node_Text_Fail");
//   LocalizedUtil::T("ZRPass_About_Copyright", 2024);   // "{0}" takes the argument
#include <any>
#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/localization/localized_dict.h"

class LocalizedUtil {
 public:
  // The line-break marker of the text tables.
  static constexpr const char* NEWLINE_PLACEHOLDER = "$$$";

  static std::string T(const std::string& str) { return LocalizedDict::Localized(str, {}); }
  static std::string T(const std::string& str, const std::vector<std::any>& p) { return LocalizedDict::Localized(str, p); }
  template <class A0, class... A>
    requires(sizeof...(A) > 0 || !std::same_as<std::remove_cvref_t<A0>, std::vector<std::any>>)
  static std::string T(const std::string& str, A0&& p0, A&&... p) {
    return LocalizedDict::Localized(str, {std::any(std::forward<A0>(p0)), std::any(std::forward<A>(p))...});
  }
  template <class... A>
  static std::string ToLocalized(const std::string& str, A&&... p) {
    return T(str, std::forward<A>(p)...);
  }

  // CR LF, then a lone CR, then a lone LF, each becomes "$$$".
  static std::string ReplaceNewLine(const std::string& str);
  // Every "$$$" becomes CR LF.
  static std::string RecoverNewLine(const std::string& str);
  // A character from U+4E00 to U+9FA5.
  static bool ContainChinese(const std::string& str);
  // Such a character or a Latin letter.
  static bool ContainChineseOrEnglish(const std::string& str);
};
