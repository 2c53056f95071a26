#include "foundation/json/node_pool.h"

#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ZY_NODE_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZY_NODE_POOL 0
#endif
#endif
#ifndef ZY_NODE_POOL
#define ZY_NODE_POOL 1
#endif

namespace ZyPlugin::Data::Json::NodePool {

#if ZY_NODE_POOL
namespace {

constexpr size_t kGranule = 8;
constexpr size_t kClasses = 32;  // blocks up to 256 bytes
constexpr size_t kChunkBytes = 64 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

// Chunks stay reachable from here for the whole run (they are never freed).
std::mutex chunks_mutex;
std::vector<void*>* chunks = new std::vector<void*>();

thread_local FreeBlock* free_lists[kClasses];

void Refill(size_t size_class) {
  size_t block = (size_class + 1) * kGranule;
  char* chunk = static_cast<char*>(::operator new(kChunkBytes));
  {
    std::lock_guard<std::mutex> lock(chunks_mutex);
    chunks->push_back(chunk);
  }
  FreeBlock* head = free_lists[size_class];
  for (size_t offset = 0; offset + block <= kChunkBytes; offset += block) {
    auto* b = reinterpret_cast<FreeBlock*>(chunk + offset);
    b->next = head;
    head = b;
  }
  free_lists[size_class] = head;
}

}  // namespace

void* Allocate(size_t bytes) {
  size_t size_class = (bytes - 1) / kGranule;
  if (bytes == 0 || size_class >= kClasses) return ::operator new(bytes);
  FreeBlock*& head = free_lists[size_class];
  if (!head) Refill(size_class);
  FreeBlock* b = head;
  head = b->next;
  return b;
}

void Deallocate(void* block, size_t bytes) {
  size_t size_class = (bytes - 1) / kGranule;
  if (bytes == 0 || size_class >= kClasses) {
    ::operator delete(block);
    return;
  }
  auto* b = static_cast<FreeBlock*>(block);
  b->next = free_lists[size_class];
  free_lists[size_class] = b;
}

#else

void* Allocate(size_t bytes) { return ::operator new(bytes); }
void Deallocate(void* block, size_t) { ::operator delete(block); }

#endif

}  // namespace ZyPlugin::Data::Json::NodePool
