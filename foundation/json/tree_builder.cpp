#include "foundation/json/tree_builder.h"

#include <cstring>

#include "foundation/json/j_array.h"
#include "foundation/json/j_value.h"
#include "foundation/json/json_exception.h"

namespace ZyPlugin::Data::Json {

TreeBuilder::Scratch& TreeBuilder::ThreadScratch() {
  thread_local Scratch scratch;
  return scratch;
}

TreeBuilder::TreeBuilder(JsonReader& reader)
    : reader_(reader), items_(ThreadScratch().items), members_(ThreadScratch().members) {}

// A failed parse leaves its partial children behind; very large scratch space is given back.
TreeBuilder::~TreeBuilder() {
  constexpr size_t kKeptItems = 1 << 16;
  items_.clear();
  members_.clear();
  if (items_.capacity() > kKeptItems) std::vector<JToken::Ptr>().swap(items_);
  if (members_.capacity() > kKeptItems) std::vector<JObject::Member>().swap(members_);
}

JToken::Ptr TreeBuilder::Next(int depth) {
  if (!reader_.Read()) return nullptr;
  return Current(depth);
}

JToken::Ptr TreeBuilder::Current(int depth) {
  switch (reader_.Token()) {
    case JsonToken::ObjectStart: return BuildObject(depth);
    case JsonToken::ArrayStart: return BuildArray(depth);
    case JsonToken::Int: return MakeNode<JInt>(reader_.IntValue());
    case JsonToken::Long: return MakeNode<JLong>(reader_.LongValue());
    case JsonToken::Float: return MakeNode<JFloat>(reader_.FloatValue());
    case JsonToken::Double: return MakeNode<JDouble>(reader_.DoubleValue());
    case JsonToken::String: return MakeNode<JString>(std::string(reader_.StringValue()));
    case JsonToken::Boolean: return MakeNode<JBool>(reader_.BoolValue());
    case JsonToken::Null: return MakeNode<JNull>();
    default: return nullptr;
  }
}

namespace {

void CheckDepth(int depth) {
  if (depth > TreeBuilder::kMaxDepth) {
    throw JsonException("Nesting deeper than " + std::to_string(TreeBuilder::kMaxDepth) + " levels in input string");
  }
}

}  // namespace

// Documents repeat their keys (a record per row, an object per item, the same message again);
// each distinct key is allocated once. A cache by hash kept per thread is enough: a miss only
// costs a new copy.
JName TreeBuilder::Intern(std::string_view key) {
  constexpr size_t kSlots = 1024;
  thread_local JName slots[kSlots];
  // The slot from the length and the first and last eight bytes: cheaper than the name's hash,
  // which only a new name needs.
  uint64_t head = 0, tail = 0;
  size_t n = key.size();
  if (n >= 8) {
    std::memcpy(&head, key.data(), 8);
    std::memcpy(&tail, key.data() + n - 8, 8);
  } else {
    for (size_t i = 0; i < n; ++i) head = head << 8 | static_cast<unsigned char>(key[i]);
  }
  uint64_t mix = (head * 0x9E3779B97F4A7C15ull) ^ (tail * 0xC2B2AE3D27D4EB4Full) ^ n;
  JName& slot = slots[(mix >> 40) & (kSlots - 1)];
  if (!(slot == key)) slot = JName(key);
  return slot;
}

JToken::Ptr TreeBuilder::BuildObject(int depth) {
  CheckDepth(depth);
  size_t base = members_.size();
  while (reader_.Read() && reader_.Token() == JsonToken::PropertyName) {
    JName key = Intern(reader_.StringValue());
    JToken::Ptr value = Next(depth + 1);
    if (!value) break;
    members_.push_back({std::move(key), std::move(value)});
  }
  auto object = JObject::New();
  object->Adopt(members_.begin() + base, members_.end());
  members_.resize(base);
  return object;
}

JToken::Ptr TreeBuilder::BuildArray(int depth) {
  CheckDepth(depth);
  size_t base = items_.size();
  while (reader_.Read() && reader_.Token() != JsonToken::ArrayEnd) {
    JToken::Ptr item = Current(depth + 1);
    if (!item) break;
    items_.push_back(std::move(item));
  }
  auto array = JArray::New();
  array->items_.assign(std::make_move_iterator(items_.begin() + base), std::make_move_iterator(items_.end()));
  items_.resize(base);
  return array;
}

}  // namespace ZyPlugin::Data::Json
