#include "engine/ui/drawn_fields.h"

#include <vector>

namespace Engine {
namespace {

struct Entry {
  const void* owner;
  WatchedFields::HashFn hash;
  WatchedFields* watch;
};

std::vector<Entry>& Watched(FieldUse use) {
  static std::vector<Entry> lists[4];
  return lists[int(use)];
}

}  // namespace

WatchedFields::WatchedFields(const void* owner, HashFn hash, FieldUse use) : use_(use), slot_(Watched(use).size()) {
  Watched(use).push_back({owner, hash, this});
}

WatchedFields::~WatchedFields() {
  auto& list = Watched(use_);
  list[slot_] = list.back();
  list[slot_].watch->slot_ = slot_;
  list.pop_back();
}

uint64_t FieldsPrint(FieldUse use) {
  // A sum of each one's hash, so the list's order (which removals shuffle) does not count.
  uint64_t sum = 0;
  for (const Entry& e : Watched(use)) {
    FieldHash h;
    h.Add(e.owner);
    e.hash(e.owner, h);
    sum += h.value();
  }
  return sum;
}

}  // namespace Engine
