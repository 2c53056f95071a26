#pragma once
// The array node.
#include <functional>

#include "foundation/json/j_collection.h"

namespace ZyPlugin::Data::Json {

class JArray final : public JCollection {
 public:
  using Ptr = std::shared_ptr<JArray>;
  using Items = std::vector<JToken::Ptr, NodeAllocator<JToken::Ptr>>;
  using const_iterator = Items::const_iterator;

  JArray() : JCollection(JType::Array) {}
  static Ptr New() { return MakeNode<JArray>(); }
  // JArray::New({1, "two", nullptr})
  static Ptr New(std::initializer_list<JInit> items);
  // A new array of each element's ToJson(); elements are records or pointers to records.
  template <std::ranges::input_range R>
  static Ptr From(const R& items) {
    auto array = New();
    for (const auto& item : items) array->Add(ToJsonOf(item));
    return array;
  }
  template <std::ranges::input_range R, class F>
  static Ptr From(const R& items, F&& func) {
    auto array = New();
    for (const auto& item : items) array->Add(func(item));
    return array;
  }

  JToken::Ptr operator[](int index) const override;
  // The key read as an integer in the current culture.
  JToken::Ptr operator[](std::string_view key) const override;
  void Set(int index, JInit value) override;
  void Set(std::string_view key, JInit value) override;
  int Count() const override { return static_cast<int>(items_.size()); }

  void Add(JInit item) { items_.push_back(std::move(item).Take()); }
  void Insert(int index, JInit item);
  // Appends JToken::Create of each element (JToken::FromAny for std::any elements).
  template <std::ranges::input_range R>
  void AddRange(const R& items) {
    for (const auto& item : items) {
      if constexpr (std::same_as<std::ranges::range_value_t<R>, std::any>) {
        Add(FromAny(item));
      } else {
        Add(item);
      }
    }
  }
  // By the model's Equals.
  bool Remove(const JToken::Ptr& item);
  int IndexOf(const JToken::Ptr& item) const;
  bool Contains(const JToken::Ptr& item) const { return IndexOf(item) >= 0; }
  void RemoveAt(int index);
  void Clear() { items_.clear(); }
  // nullptr when empty.
  JToken::Ptr First() const { return items_.empty() ? nullptr : items_.front(); }
  JToken::Ptr Last() const { return items_.empty() ? nullptr : items_.back(); }
  std::vector<JToken::Ptr> Tokens() const override { return {items_.begin(), items_.end()}; }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }

  template <class T, class F>
  std::vector<T> ToList(F&& func) const {
    std::vector<T> out;
    out.reserve(items_.size());
    for (const auto& item : items_) out.push_back(func(item));
    return out;
  }

  // By index: objects into objects, arrays into arrays, anything else replaced by a copy; extra
  // elements of other are appended.
  JArray& Merge(const JArray& other);
  Ptr Copy() const;

  Ptr AsArray() const override { return Self<JArray>(); }
  Ptr GetArray() const override { return Self<JArray>(); }
  Ptr OptArray(Ptr) const override { return Self<JArray>(); }
  using JToken::OptArray;
  void Write(JsonWriter& writer) const override;

  static Ptr Parse(std::string_view text);
  static Ptr OptParse(std::string_view text);
  static Ptr OptParse(std::string_view text, Ptr def);

 private:
  template <class T>
  static JInit ToJsonOf(const T& item) {
    if constexpr (requires { item->ToJson(); }) {
      return item->ToJson();
    } else {
      return item.ToJson();
    }
  }
  friend class TreeBuilder;
  JToken::Ptr CopyToken() const override { return Copy(); }
  void CheckIndex(int index) const;

  Items items_;
};

}  // namespace ZyPlugin::Data::Json
