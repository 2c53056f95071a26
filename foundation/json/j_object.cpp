#include "foundation/json/j_object.h"

#include <cstring>

#include "foundation/json/j_array.h"
#include "foundation/json/j_value.h"
#include "foundation/json/json_writer.h"
#include "foundation/json/number_culture.h"
#include "foundation/json/number_text.h"

namespace ZyPlugin::Data::Json {

// Hash index over the member list, kept only for objects large enough that a linear scan of
// the keys costs more than hashing. A slot holds a member position + 1 (0 is empty) and part of
// the key's hash, so most probes skip the key comparison.
class JObject::Index {
 public:
  static constexpr size_t kMinMembers = 12;

  explicit Index(const Members& members) { Rebuild(members); }

  // Position of the key with this hash, or -1.
  int Find(const Members& members, std::string_view key, uint32_t hash) const {
    size_t mask = slots_.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
      const Slot& slot = slots_[at];
      if (slot.position == 0) return -1;
      if (slot.hash == hash && members[slot.position - 1].Key == key) return static_cast<int>(slot.position - 1);
    }
  }

  // Indexes the member just appended.
  void Added(const Members& members) {
    if (members.size() * 2 > slots_.size()) {
      Rebuild(members);
    } else {
      Insert(members.back().Key.Hash(), static_cast<uint32_t>(members.size() - 1));
    }
  }

  void Rebuild(const Members& members) {
    size_t capacity = 32;
    while (capacity < members.size() * 2) capacity *= 2;
    slots_.assign(capacity, Slot{});
    for (size_t i = 0; i < members.size(); ++i) Insert(members[i].Key.Hash(), static_cast<uint32_t>(i));
  }

 private:
  struct Slot {
    uint32_t position = 0;
    uint32_t hash = 0;
  };

  void Insert(uint32_t hash, uint32_t position) {
    size_t mask = slots_.size() - 1;
    size_t at = hash & mask;
    while (slots_[at].position != 0) at = (at + 1) & mask;
    slots_[at] = {position + 1, hash};
  }

  std::vector<Slot> slots_;
};

JObject::JObject() : JCollection(JType::Object) {}
JObject::~JObject() = default;

JObject::Ptr JObject::New(std::initializer_list<std::pair<std::string_view, JInit>> members) {
  auto object = New();
  for (const auto& [key, value] : members) object->Set(key, value);
  return object;
}

int JObject::Find(std::string_view key) const {
  if (index_) return index_->Find(members_, key, JName::Hash(key));
  for (size_t i = 0; i < members_.size(); ++i) {
    if (members_[i].Key == key) return static_cast<int>(i);
  }
  return -1;
}

void JObject::Store(JName&& key, JToken::Ptr&& value) {
  value->SetName(key);
  if (index_) {
    int at = index_->Find(members_, key.str(), key.Hash());
    if (at >= 0) {
      members_[at].Value = std::move(value);
      return;
    }
    members_.push_back({std::move(key), std::move(value)});
    index_->Added(members_);
    return;
  }
  for (auto& m : members_) {
    if (m.Key == key) {
      m.Value = std::move(value);
      return;
    }
  }
  members_.push_back({std::move(key), std::move(value)});
  if (members_.size() >= Index::kMinMembers) index_ = std::make_unique<Index>(members_);
}

JToken::Ptr JObject::operator[](std::string_view key) const {
  int at = Find(key);
  if (at < 0) return MakeNode<JNone>(std::string(key));
  return members_[at].Value;
}

JToken::Ptr JObject::operator[](int index) const {
  std::string key;
  NumberText::AppendInteger(key, index, NumberCulture::Current());
  return (*this)[std::string_view(key)];
}

void JObject::Set(std::string_view key, JInit value) { Store(JName(key), std::move(value).Take()); }

void JObject::Set(int index, JInit value) {
  std::string key;
  NumberText::AppendInteger(key, index, NumberCulture::Current());
  Set(std::string_view(key), std::move(value));
}

void JObject::Adopt(std::vector<Member>::iterator begin, std::vector<Member>::iterator end) {
  members_.reserve(end - begin);
  for (auto it = begin; it != end; ++it) Store(std::move(it->Key), std::move(it->Value));
}

bool JObject::Remove(std::string_view key) {
  int at = Find(key);
  if (at < 0) return false;
  members_.erase(members_.begin() + at);
  if (members_.size() < Index::kMinMembers) {
    index_.reset();
  } else {
    index_->Rebuild(members_);
  }
  return true;
}

void JObject::Clear() {
  members_.clear();
  index_.reset();
}

std::vector<std::string> JObject::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(members_.size());
  for (const auto& m : members_) keys.push_back(m.Key.str());
  return keys;
}

std::vector<JToken::Ptr> JObject::Tokens() const {
  std::vector<JToken::Ptr> tokens;
  tokens.reserve(members_.size());
  for (const auto& m : members_) tokens.push_back(m.Value);
  return tokens;
}

JObject& JObject::Merge(const JObject& other) {
  if (&other == this) return *this;
  for (const auto& m : other.members_) {
    int at = Find(m.Key.str());
    JToken* mine = at >= 0 ? members_[at].Value.get() : nullptr;
    if (mine && mine->IsObject() && m.Value->IsObject()) {
      static_cast<JObject*>(mine)->Merge(static_cast<const JObject&>(*m.Value));
    } else if (mine && mine->IsArray() && m.Value->IsArray()) {
      static_cast<JArray*>(mine)->Merge(static_cast<const JArray&>(*m.Value));
    } else {
      Store(JName(m.Key), m.Value->Copy());
    }
  }
  return *this;
}

JObject::Ptr JObject::Copy() const {
  auto copy = New();
  copy->members_.reserve(members_.size());
  for (const auto& m : members_) copy->Store(JName(m.Key), m.Value->Copy());
  return copy;
}

void JObject::Write(JsonWriter& writer) const {
  JsonWriter::Nesting guard(*this);
  writer.WriteObjectStart();
  for (const auto& m : members_) {
    writer.WritePropertyName(m.Key.str());
    m.Value->Write(writer);
  }
  writer.WriteObjectEnd();
}

JObject::Ptr JObject::Parse(std::string_view text) {
  return std::dynamic_pointer_cast<JObject>(JToken::Parse(text));
}

JObject::Ptr JObject::OptParse(std::string_view text) { return OptParse(text, New()); }

JObject::Ptr JObject::OptParse(std::string_view text, Ptr def) {
  auto object = std::dynamic_pointer_cast<JObject>(JToken::OptParse(text, nullptr));
  return object ? object : def;
}

}  // namespace ZyPlugin::Data::Json
