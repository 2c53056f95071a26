#include "foundation/json/j_array.h"

#include "foundation/json/j_object.h"
#include "foundation/json/j_value.h"
#include "foundation/json/json_exception.h"
#include "foundation/json/json_writer.h"
#include "foundation/json/number_text.h"

namespace ZyPlugin::Data::Json {

JArray::Ptr JArray::New(std::initializer_list<JInit> items) {
  auto array = New();
  array->items_.reserve(items.size());
  for (const auto& item : items) array->Add(item);
  return array;
}

void JArray::CheckIndex(int index) const {
  if (index < 0 || index >= Count()) throw JIndexOutOfRangeException(index, Count(), Name());
}

JToken::Ptr JArray::operator[](int index) const {
  CheckIndex(index);
  return items_[index];
}

JToken::Ptr JArray::operator[](std::string_view key) const {
  auto index = NumberText::ParseInt(key, NumberCulture::Current());
  if (!index) Fail("Get[string]");
  return (*this)[*index];
}

void JArray::Set(int index, JInit value) {
  CheckIndex(index);
  items_[index] = std::move(value).Take();
}

void JArray::Set(std::string_view key, JInit value) {
  auto index = NumberText::ParseInt(key, NumberCulture::Current());
  if (!index) Fail("Set[string]");
  Set(*index, std::move(value));
}

void JArray::Insert(int index, JInit item) {
  if (index < 0 || index > Count()) throw JIndexOutOfRangeException(index, Count(), Name());
  items_.insert(items_.begin() + index, std::move(item).Take());
}

int JArray::IndexOf(const JToken::Ptr& item) const {
  for (size_t i = 0; i < items_.size(); ++i) {
    if (JToken::Equal(items_[i], item)) return static_cast<int>(i);
  }
  return -1;
}

bool JArray::Remove(const JToken::Ptr& item) {
  int at = IndexOf(item);
  if (at < 0) return false;
  items_.erase(items_.begin() + at);
  return true;
}

void JArray::RemoveAt(int index) {
  CheckIndex(index);
  items_.erase(items_.begin() + index);
}

JArray& JArray::Merge(const JArray& other) {
  if (&other == this) return *this;
  for (size_t i = 0; i < other.items_.size(); ++i) {
    const JToken::Ptr& theirs = other.items_[i];
    if (i >= items_.size()) {
      items_.push_back(theirs->Copy());
    } else if (items_[i]->IsObject() && theirs->IsObject()) {
      static_cast<JObject&>(*items_[i]).Merge(static_cast<const JObject&>(*theirs));
    } else if (items_[i]->IsArray() && theirs->IsArray()) {
      static_cast<JArray&>(*items_[i]).Merge(static_cast<const JArray&>(*theirs));
    } else {
      items_[i] = theirs->Copy();
    }
  }
  return *this;
}

JArray::Ptr JArray::Copy() const {
  auto copy = New();
  copy->items_.reserve(items_.size());
  for (const auto& item : items_) copy->items_.push_back(item->Copy());
  return copy;
}

void JArray::Write(JsonWriter& writer) const {
  JsonWriter::Nesting guard(*this);
  writer.WriteArrayStart();
  for (const auto& item : items_) item->Write(writer);
  writer.WriteArrayEnd();
}

JArray::Ptr JArray::Parse(std::string_view text) {
  return std::dynamic_pointer_cast<JArray>(JToken::Parse(text));
}

JArray::Ptr JArray::OptParse(std::string_view text) { return OptParse(text, New()); }

JArray::Ptr JArray::OptParse(std::string_view text, Ptr def) {
  auto array = std::dynamic_pointer_cast<JArray>(JToken::OptParse(text, nullptr));
  return array ? array : def;
}

}  // namespace ZyPlugin::Data::Json
