#pragma once
// The plain per-entry scan of the word filter, each character searched from the previous match
// onward and every hit searched again from the start: the reference that the tests and the
// benchmark hold FoldedText against. It ends only when the replacement's units are none of the
// words' units. Works on UTF-16 units with the same folding; returns whether anything was masked.
#include <string>
#include <vector>

#include "services/wordfilter/folded_text.h"

namespace GameClient::Reference {

inline int IndexOf(const std::u16string& text, char16_t folded, size_t from) {
  for (size_t i = from; i < text.size(); ++i)
    if (FoldedText::Fold(text[i]) == folded) return int(i);
  return -1;
}

inline bool ScanFilter(std::u16string& text, const std::vector<std::u16string>& words, int deep,
                       const std::u16string& replacement) {
  bool masked = false;
  for (const auto& entry : words) {
    std::u16string word;
    for (char16_t c : entry) word += FoldedText::Fold(c);
    if (word.empty()) continue;
    for (;;) {
      int first = -1, prev = -1;
      bool matched = true;
      for (size_t i = 0; i < word.size() && matched; ++i) {
        int pos = IndexOf(text, word[i], i == 0 ? 0 : size_t(prev + 1));
        matched = pos >= 0 && (i == 0 || pos - prev - 1 <= deep);
        if (i == 0) first = pos;
        prev = pos;
      }
      if (!matched) break;
      std::u16string masks;
      for (int i = first; i <= prev; ++i) masks += replacement;
      text.replace(first, prev - first + 1, masks);
      masked = true;
    }
  }
  return masked;
}

}  // namespace GameClient::Reference
