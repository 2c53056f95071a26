#pragma once
// The fields of graphics, canvases and canvas groups that shape the picture are set directly
// (`label->text = "3"`), so no setter can tell the renderer they changed. Each such component
// owns a WatchedFields, and DrawnFieldsPrint() folds all their fields into one number: when it
// and SceneChanges::count() are as they were, the canvases draw what they drew.
//   class Badge : public Behaviour {
//     int count = 0;
//     WatchedFields watch_{this, [](const void* self, FieldHash& h) { h.Add(static_cast<const Badge*>(self)->count); }};
//   };
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

class FieldHash {
 public:
  template <class T>
    requires std::is_trivially_copyable_v<T>
  void Add(const T& v) {
    // Eight bytes at a time: this runs over every watched component each frame.
    for (size_t at = 0; at < sizeof(T); at += 8) {
      uint64_t word = 0;
      std::memcpy(&word, reinterpret_cast<const char*>(&v) + at, std::min<size_t>(8, sizeof(T) - at));
      Mix(word);
    }
  }
  void Add(const std::string& s) { Mix(std::hash<std::string_view>{}(s)); }
  uint64_t value() const { return h_; }

 private:
  void Mix(uint64_t word) {
    h_ = (h_ ^ word) * 0x9e3779b97f4a7c15ull;
    h_ ^= h_ >> 29;
  }
  uint64_t h_ = 0xcbf29ce484222325ull;
};

// What a watched field decides: the picture, what the pointer hits, which selectables respond,
// and which graphics the canvases hold in what order (with what group alpha).
enum class FieldUse { Drawing, Raycasts, Interaction, Batching };

class WatchedFields {
 public:
  using HashFn = void (*)(const void* owner, FieldHash& h);
  // `owner` is handed back to `hash`; both must outlive this member.
  WatchedFields(const void* owner, HashFn hash, FieldUse use = FieldUse::Drawing);
  ~WatchedFields();
  WatchedFields(const WatchedFields&) = delete;
  WatchedFields& operator=(const WatchedFields&) = delete;

 private:
  friend uint64_t FieldsPrint(FieldUse use);
  FieldUse use_;
  size_t slot_;
};

// The fields of every live watched component of one use, folded together; the same number while
// none of them changed.
uint64_t FieldsPrint(FieldUse use);
inline uint64_t DrawnFieldsPrint() { return FieldsPrint(FieldUse::Drawing); }

}  // namespace Engine
