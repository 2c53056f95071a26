#pragma once
// Immutable shared text for node names and member keys: a node's name and the key it is stored
// under share one copy, and a parse shares one per distinct key. Counted like shared_ptr.
#include <ext/atomicity.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace ZyPlugin::Data::Json {

class JName {
 public:
  JName() = default;
  explicit JName(std::string_view text) : JName(text, Hash(text)) {}
  // With the text's hash already at hand.
  JName(std::string_view text, uint32_t hash);
  JName(const JName& other) noexcept : rep_(other.rep_) {
    if (rep_) __gnu_cxx::__atomic_add_dispatch(&rep_->refs, 1);
  }
  JName(JName&& other) noexcept : rep_(std::exchange(other.rep_, nullptr)) {}
  JName& operator=(JName other) noexcept {
    std::swap(rep_, other.rep_);
    return *this;
  }
  ~JName() {
    if (rep_ && __gnu_cxx::__exchange_and_add_dispatch(&rep_->refs, -1) == 1) Destroy(rep_);
  }

  const std::string& str() const { return rep_ ? rep_->text : kEmpty; }
  operator const std::string&() const { return str(); }
  // Kept with the text, so comparing and indexing names never hashes them again.
  uint32_t Hash() const { return rep_ ? rep_->hash : Hash(std::string_view()); }
  bool operator==(std::string_view text) const { return str() == text; }
  bool operator==(const JName& other) const {
    return rep_ == other.rep_ || (Hash() == other.Hash() && str() == other.str());
  }

  static uint32_t Hash(std::string_view text);

 private:
  struct Rep {
    _Atomic_word refs;
    uint32_t hash;
    std::string text;
  };
  static void Destroy(Rep* rep);
  static inline const std::string kEmpty;

  Rep* rep_ = nullptr;
};

}  // namespace ZyPlugin::Data::Json
