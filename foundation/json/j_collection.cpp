#include "foundation/json/j_collection.h"

#include "foundation/json/j_value.h"
#include "foundation/json/json_writer.h"

namespace ZyPlugin::Data::Json {

std::string JCollection::ToString() const {
  // Written into a buffer kept per thread, then copied once: growing a fresh string doubles
  // and copies it many times over for a large document.
  constexpr size_t kKeptCapacity = 4 << 20;
  thread_local std::string buffer;
  buffer.clear();
  JsonWriter writer(buffer);
  Write(writer);
  std::string text(buffer);
  if (buffer.capacity() > kKeptCapacity) std::string().swap(buffer);
  return text;
}

JToken::Ptr JCollection::Get(std::string_view path) const {
  const JToken* node = this;
  Ptr reached;
  for (size_t start = 0;;) {
    size_t dot = path.find('.', start);
    std::string_view part = path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    if (!node->IsObject() && !node->IsArray()) return MakeNode<JNone>(std::string(part));
    reached = (*node)[part];
    node = reached.get();
    if (dot == std::string_view::npos) return reached;
    start = dot + 1;
  }
}

}  // namespace ZyPlugin::Data::Json
