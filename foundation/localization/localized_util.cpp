/*
 * Converts line breaks to and from the marker of the text tables and tells whether a text contains
 * Chinese characters or Latin letters. The functions keep no state apart from two patterns
 * compiled at first use.
 */
#include "foundation/localization/localized_util.h"

#include <re2/re2.h>

namespace {

// The search resumes behind the inserted text, so a replacement is never replaced again. `from`
// must not be empty, as it would match forever.
std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
  for (size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
    s.replace(pos, from.size(), to);
  return s;
}

const RE2& ChineseRegex() {
  // RE2 reads the text as UTF-8, so the range applies to code points, not bytes.
  static const RE2 re("[\\x{4E00}-\\x{9FA5}]");
  return re;
}

const RE2& EnglishRegex() {
  static const RE2 re("[a-zA-Z]");
  return re;
}

}  // namespace

std::string LocalizedUtil::ReplaceNewLine(const std::string& str) {
  // CR LF has to go first, or one line break would become two markers.
  std::string s = ReplaceAll(str, "\r\n", NEWLINE_PLACEHOLDER);
  s = ReplaceAll(std::move(s), "\r", NEWLINE_PLACEHOLDER);
  return ReplaceAll(std::move(s), "\n", NEWLINE_PLACEHOLDER);
}

std::string LocalizedUtil::RecoverNewLine(const std::string& str) { return ReplaceAll(str, NEWLINE_PLACEHOLDER, "\r\n"); }

bool LocalizedUtil::ContainChinese(const std::string& str) { return RE2::PartialMatch(str, ChineseRegex()); }

bool LocalizedUtil::ContainChineseOrEnglish(const std::string& str) {
  return ContainChinese(str) || RE2::PartialMatch(str, EnglishRegex());
}
