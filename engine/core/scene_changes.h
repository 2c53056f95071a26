#pragma once
// A count of changes to the object tree that can alter a drawn picture: placements, parents and
// sibling order, activity, enabling, components added or destroyed. The renderer compares it
// between frames, so a frame where nothing moved costs no walk over the canvases.
//   uint64_t seen = SceneChanges::count();
//   ...                                          // a frame's updates
//   if (SceneChanges::count() != seen) { ... }   // something may look different
// Setters that leave a value as it was count nothing.
#include <cstdint>

namespace Engine {

class SceneChanges {
 public:
  static uint64_t count() { return count_; }
  static void Mark() { ++count_; }

 private:
  static inline uint64_t count_ = 0;
};

}  // namespace Engine
