#pragma once
// The object node: members kept in the order their keys were first added.
#include <memory>

#include "foundation/json/j_collection.h"

namespace ZyPlugin::Data::Json {

class JObject final : public JCollection, public IToJson {
 public:
  using Ptr = std::shared_ptr<JObject>;
  struct Member {
    JName Key;
    JToken::Ptr Value;
  };
  using Members = std::vector<Member, NodeAllocator<Member>>;
  // Walks the members in order as (key, value) pairs.
  class const_iterator {
   public:
    using value_type = std::pair<const std::string&, const JToken::Ptr&>;
    using reference = value_type;
    using difference_type = std::ptrdiff_t;
    using iterator_category = std::forward_iterator_tag;

    const_iterator() = default;
    explicit const_iterator(Members::const_iterator at) : at_(at) {}
    reference operator*() const { return {at_->Key.str(), at_->Value}; }
    const_iterator& operator++() {
      ++at_;
      return *this;
    }
    const_iterator operator++(int) { return const_iterator(at_++); }
    bool operator==(const const_iterator& other) const { return at_ == other.at_; }

   private:
    Members::const_iterator at_;
  };

  JObject();
  ~JObject() override;
  static Ptr New() { return MakeNode<JObject>(); }
  // JObject::New({{"code", 0}, {"msg", "ok"}})
  static Ptr New(std::initializer_list<std::pair<std::string_view, JInit>> members);

  JToken::Ptr operator[](std::string_view key) const override;
  // The member whose key is the index's decimal text.
  JToken::Ptr operator[](int index) const override;
  // A null node stores a JNull; an existing key keeps its position; the stored node is renamed to the key.
  void Set(std::string_view key, JInit value) override;
  void Set(int index, JInit value) override;
  void Add(std::string_view key, JInit value) { Set(key, std::move(value)); }
  bool Remove(std::string_view key);
  void Clear();
  int Count() const override { return static_cast<int>(members_.size()); }
  std::vector<std::string> Keys() const;
  std::vector<JToken::Ptr> Tokens() const override;
  // for (const auto& [key, value] : *object)
  const_iterator begin() const { return const_iterator(members_.begin()); }
  const_iterator end() const { return const_iterator(members_.end()); }

  // Deep merge by key: objects into objects, arrays into arrays by index, anything else replaced
  // by a copy. Members that other lacks stay.
  JObject& Merge(const JObject& other);
  Ptr Copy() const;
  Ptr ToJson() const override { return Self<JObject>(); }

  Ptr AsObject() const override { return Self<JObject>(); }
  Ptr GetObject() const override { return Self<JObject>(); }
  Ptr OptObject(Ptr) const override { return Self<JObject>(); }
  using JToken::OptObject;
  void Write(JsonWriter& writer) const override;

  // nullptr when the text holds something other than an object.
  static Ptr Parse(std::string_view text);
  // A new empty object, or def, when the text is not an object or does not parse.
  static Ptr OptParse(std::string_view text);
  static Ptr OptParse(std::string_view text, Ptr def);

 private:
  class Index;
  friend class TreeBuilder;
  // Stores parsed members in order, a repeated key replacing the earlier value in its place.
  void Adopt(std::vector<Member>::iterator begin, std::vector<Member>::iterator end);
  JToken::Ptr CopyToken() const override { return Copy(); }
  // Member position, or -1.
  int Find(std::string_view key) const;
  // Replaces the value of an existing key in its place, or appends the member; the value is
  // renamed to the key.
  void Store(JName&& key, JToken::Ptr&& value);

  Members members_;
  std::unique_ptr<Index> index_;
};

}  // namespace ZyPlugin::Data::Json
