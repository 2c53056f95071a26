#pragma once
// Allocation of nodes. A parse builds, and a dropped document frees, many small nodes at once;
// the general allocator spends most of that time merging free chunks, so nodes come from
// per-thread free lists of a few size classes instead. Blocks are reused, never returned to the
// system. Sanitizer builds use the general allocator so every node stays checked.
#include <cstddef>
#include <memory>
#include <utility>

namespace ZyPlugin::Data::Json {

namespace NodePool {
void* Allocate(size_t bytes);
void Deallocate(void* block, size_t bytes);
}  // namespace NodePool

template <class T>
struct NodeAllocator {
  using value_type = T;
  NodeAllocator() = default;
  template <class U>
  NodeAllocator(const NodeAllocator<U>&) {}
  T* allocate(size_t n) { return static_cast<T*>(NodePool::Allocate(n * sizeof(T))); }
  void deallocate(T* block, size_t n) { NodePool::Deallocate(block, n * sizeof(T)); }
  template <class U>
  bool operator==(const NodeAllocator<U>&) const {
    return true;
  }
};

// make_shared for nodes.
template <class T, class... Args>
std::shared_ptr<T> MakeNode(Args&&... args) {
  return std::allocate_shared<T>(NodeAllocator<T>(), std::forward<Args>(args)...);
}

}  // namespace ZyPlugin::Data::Json
