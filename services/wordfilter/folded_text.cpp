/*
 * Keeps an index from each folded unit to its sorted positions, built by a counting sort. Match
 * chains lookups in that index, and Mask keeps it in step with the text: a one-unit replacement is
 * patched in place, any other length rebuilds the index.
 */
#include "services/wordfilter/folded_text.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <numeric>
#include <utility>

namespace GameClient {

FoldedText::FoldedText(std::u16string units) : units_(std::move(units)) { Index(); }

char16_t FoldedText::Fold(char16_t unit) {
  UChar32 folded = u_foldCase(unit, U_FOLD_CASE_DEFAULT);
  return folded <= 0xFFFF ? char16_t(folded) : unit;
}

void FoldedText::Index() {
  int n = int(units_.size());
  folded_.resize(n);
  start_.assign(0x10001, 0);
  // Counting at unit + 1 makes the running sum give each group's start. For "aba", a owns slots 0
  // and 1, b owns slot 2, and positions_ becomes 0, 2, 1.
  for (int i = 0; i < n; ++i) ++start_[(folded_[i] = Fold(units_[i])) + 1];
  std::partial_sum(start_.begin(), start_.end(), start_.begin());
  positions_.resize(n);
  slotOf_.resize(n);
  std::vector<int> fill(start_.begin(), start_.end() - 1);
  for (int i = 0; i < n; ++i) positions_[slotOf_[i] = fill[folded_[i]]++] = i;
  // The extra slot n is never masked, so every chain in Live ends.
  next_.resize(n + 1);
  std::iota(next_.begin(), next_.end(), 0);
  masked_.clear();
}

int FoldedText::Live(int slot) const {
  int live = slot;
  while (next_[live] != live) live = next_[live];
  while (next_[slot] != slot) slot = std::exchange(next_[slot], live);
  return live;
}

int FoldedText::Next(char16_t folded, int from) const {
  auto begin = positions_.begin() + start_[folded], end = positions_.begin() + start_[folded + 1];
  // Live can run past the group's end into another unit's slots, hence the bound check on the next
  // line.
  int slot = Live(int(std::lower_bound(begin, end, from) - positions_.begin()));
  int found = slot < start_[folded + 1] ? positions_[slot] : -1;
  // All masked positions hold the same folded unit, so looking at the first one is enough.
  if (!masked_.empty() && folded_[masked_.front()] == folded) {
    auto m = std::lower_bound(masked_.begin(), masked_.end(), from);
    if (m != masked_.end() && (found < 0 || *m < found)) found = *m;
  }
  return found;
}

bool FoldedText::Match(std::u16string_view word, int from, int deep, int& first, int& last) const {
  int prev = -1;
  for (size_t i = 0; i < word.size(); ++i) {
    int pos = Next(word[i], i == 0 ? from : prev + 1);
    // The gap counts the units in between: positions 0 and 2 have a gap of 1. On failure first may
    // already be overwritten.
    if (pos < 0 || (i > 0 && pos - prev - 1 > deep)) return false;
    if (i == 0) first = pos;
    prev = pos;
  }
  last = prev;
  return !word.empty();
}

int FoldedText::Mask(int first, int last, std::u16string_view replacement) {
  if (replacement.size() == 1) {
    // Same length: positions stay; a masked unit leaves its group for the masked list.
    char16_t folded = Fold(replacement[0]);
    for (int i = first; i <= last; ++i) {
      units_[i] = replacement[0];
      // Such a unit is already found through its own slot or through masked_; adding it again
      // would duplicate it.
      if (folded_[i] == folded) continue;
      folded_[i] = folded;
      next_[slotOf_[i]] = slotOf_[i] + 1;
      masked_.insert(std::lower_bound(masked_.begin(), masked_.end(), i), i);
    }
    return last + 1;
  }
  std::u16string masked;
  for (int i = first; i <= last; ++i) masked += replacement;
  units_.replace(first, last - first + 1, masked);
  // Later positions may have shifted, so everything is indexed again, which also empties masked_.
  Index();
  return first + int(masked.size());
}

}  // namespace GameClient
