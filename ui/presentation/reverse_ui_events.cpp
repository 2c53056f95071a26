/*
 * Keeps one shared list of ranks and event pointers, sorted as it is filled, so reading it back is
 * a plain copy. The list does not own the events, so each must outlive its use.
 */
#include "ui/presentation/reverse_ui_events.h"

#include <algorithm>
#include <utility>

namespace UI {
namespace {

// A local static is built on first use, so Add() works from another file's initialiser whatever
// the start-up order.
std::vector<std::pair<int, ReverseUIEvent*>>& Entries() {
  static std::vector<std::pair<int, ReverseUIEvent*>> entries;
  return entries;
}

}  // namespace

bool ReverseUIEvents::Add(int rank, ReverseUIEvent& e) {
  auto& entries = Entries();
  auto at = std::upper_bound(entries.begin(), entries.end(), rank,
                             [](int r, const std::pair<int, ReverseUIEvent*>& entry) { return r < entry.first; });
  entries.insert(at, {rank, &e});
  return true;
}

std::vector<ReverseUIEvent*> ReverseUIEvents::All() {
  std::vector<ReverseUIEvent*> out;
  for (const auto& [rank, e] : Entries()) out.push_back(e);
  return out;
}

}  // namespace UI
