#pragma once
// Base of the two container nodes.
#include "foundation/json/j_token.h"

namespace ZyPlugin::Data::Json {

class JCollection : public JToken, public std::enable_shared_from_this<JCollection> {
 public:
  // The member nodes or elements, in order.
  virtual std::vector<Ptr> Tokens() const = 0;

  bool Equals(const JToken& other) const override { return &other == this; }
  size_t GetHashCode() const override { return std::hash<const void*>()(this); }
  std::string ToString() const override;

  std::shared_ptr<JCollection> AsCollection() const override { return Self<JCollection>(); }
  std::shared_ptr<JCollection> GetCollection() const override { return Self<JCollection>(); }
  std::shared_ptr<JCollection> OptCollection(std::shared_ptr<JCollection>) const override {
    return Self<JCollection>();
  }
  using JToken::OptCollection;

  Ptr Get(std::string_view path) const override;

 protected:
  using JToken::JToken;
  template <class T>
  std::shared_ptr<T> Self() const {
    return std::static_pointer_cast<T>(std::const_pointer_cast<JCollection>(shared_from_this()));
  }
};

}  // namespace ZyPlugin::Data::Json
