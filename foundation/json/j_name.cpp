#include "foundation/json/j_name.h"

#include "foundation/json/node_pool.h"

namespace ZyPlugin::Data::Json {

JName::JName(std::string_view text) {
  void* block = NodePool::Allocate(sizeof(Rep));
  rep_ = new (block) Rep{1, std::string(text)};
}

void JName::Destroy(Rep* rep) {
  rep->~Rep();
  NodePool::Deallocate(rep, sizeof(Rep));
}

}  // namespace ZyPlugin::Data::Json
