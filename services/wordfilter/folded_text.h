#pragma once
// FoldedText: a text as UTF-16 code units beside their simple case folding, with the positions
// of every folded unit, so matching a word costs the word's length rather than the text's.
//   FoldedText text(u"pabcq");
//   int first, last;
//   if (text.Match(u"abc", 0, 0, first, last)) next = text.Mask(first, last, u"*");   // p***q
#include <string>
#include <string_view>
#include <vector>

namespace GameClient {

class FoldedText {
 public:
  explicit FoldedText(std::u16string units);

  // The unit's simple case folding, locale-free; a unit that would fold outside the BMP stays.
  static char16_t Fold(char16_t unit);

  // Matches the already folded `word` from `from`: each unit at its first occurrence after the
  // previous one, with at most `deep` units between two matched ones, no backtracking.
  bool Match(std::u16string_view word, int from, int deep, int& first, int& last) const;
  // Replaces the units first..last by one `replacement` each; returns the position after them.
  // One text takes one replacement in all its calls.
  int Mask(int first, int last, std::u16string_view replacement);

  const std::u16string& units() const { return units_; }

 private:
  void Index();
  // The first position >= from holding the folded unit, or -1.
  int Next(char16_t folded, int from) const;
  // The first live slot at or after `slot`.
  int Live(int slot) const;

  std::u16string units_;
  std::u16string folded_;
  // The positions grouped by folded unit, in order: unit u's are slots start_[u] to start_[u + 1].
  std::vector<int> start_;
  std::vector<int> positions_;
  std::vector<int> slotOf_;
  // A masked position's slot is dead and leads on to the next (compressed on the way).
  mutable std::vector<int> next_;
  // Masked positions, which now hold the one-unit replacement.
  std::vector<int> masked_;
};

}  // namespace GameClient
