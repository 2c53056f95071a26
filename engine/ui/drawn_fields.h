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
#include <cstring>
#include <string>
#include <type_traits>

namespace Engine {

class FieldHash {
 public:
  template <class T>
    requires std::is_trivially_copyable_v<T>
  void Add(const T& v) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    for (unsigned char b : bytes) h_ = (h_ ^ b) * 0x100000001b3ull;
  }
  void Add(const std::string& s) {
    Add(s.size());
    for (char c : s) h_ = (h_ ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
  }
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 0xcbf29ce484222325ull;
};

class WatchedFields {
 public:
  using HashFn = void (*)(const void* owner, FieldHash& h);
  // `owner` is handed back to `hash`; both must outlive this member.
  WatchedFields(const void* owner, HashFn hash);
  ~WatchedFields();
  WatchedFields(const WatchedFields&) = delete;
  WatchedFields& operator=(const WatchedFields&) = delete;

 private:
  friend uint64_t DrawnFieldsPrint();
  size_t slot_;
};

// The fields of every live watched component, folded together; the same number while none changed.
uint64_t DrawnFieldsPrint();

}  // namespace Engine
