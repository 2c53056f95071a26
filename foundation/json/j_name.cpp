#include "foundation/json/j_name.h"

#include <cstring>

#include "foundation/json/node_pool.h"

namespace ZyPlugin::Data::Json {


JName::JName(std::string_view text, uint32_t hash) {
  void* block = NodePool::Allocate(sizeof(Rep));
  rep_ = new (block) Rep{1, hash, std::string(text)};
}

uint32_t JName::Hash(std::string_view text) {
  uint64_t h = 0x9E3779B97F4A7C15ull ^ text.size();
  const char* p = text.data();
  size_t n = text.size();
  for (; n >= 8; p += 8, n -= 8) {
    uint64_t word;
    std::memcpy(&word, p, 8);
    h = (h ^ word) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 32;
  }
  uint64_t tail = 0;
  if (n > 0) std::memcpy(&tail, p, n);
  h = (h ^ tail) * 0xC4CEB9FE1A85EC53ull;
  return static_cast<uint32_t>(h ^ (h >> 29) ^ (h >> 32));
}

void JName::Destroy(Rep* rep) {
  rep->~Rep();
  NodePool::Deallocate(rep, sizeof(Rep));
}

}  // namespace ZyPlugin::Data::Json
